// The e-paper model's arithmetic on small panels: a pixel's level after a
// history of refreshes, the byte-aligned partial window, the residue's limit,
// the flash's phases and the clean image a full refresh leaves.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <quorrel/panel/epaper_model.h>
#include <quorrel/headless/frames.h>
#include <quorrel/panel/grey_image.h>

namespace quorrel {

namespace {

// A raster from rows of '#' (on) and '.' (off).
PackedRaster art(std::initializer_list<std::string_view> rows) {
    // The first row sets the width, so the list must not be empty and no later row may be shorter
    // than the first.
    PackedRaster r(static_cast<int32_t>(rows.begin()->size()), static_cast<int32_t>(rows.size()));
    int32_t y = 0;
    for (std::string_view row : rows) {
        for (int32_t x = 0; x < r.width; ++x) r.set(x, y, row[static_cast<std::size_t>(x)] == '#');
        ++y;
    }
    return r;
}

PackedRaster filled(int32_t w, int32_t h, bool on) {
    PackedRaster r(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) r.set(x, y, on);
    return r;
}

// Levels as rows of numbers, for failure messages.
std::string rows_of(const std::vector<uint8_t>& levels, int32_t width) {
    std::string s;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        s += std::to_string(levels[i]);
        // Ends the line after every width-th level, so the text has the panel's shape.
        s += (i + 1) % static_cast<std::size_t>(width) == 0 ? "\n" : " ";
    }
    return s;
}

// A one-pixel history: 'F' or 'P' (full or partial) followed by the pixel's
// new state '1' or '0', refreshes separated by spaces.
struct HistoryCase {
    const char* name;
    const char* history;
    uint8_t level;
};

// GoogleTest finds this by argument-dependent lookup and prints the case readably in failure
// messages instead of dumping its bytes.
void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name << " (" << c.history << ")"; }

class PixelHistory : public ::testing::TestWithParam<HistoryCase> {};

// Defaults: step 20, limit 80. The level is the residue for an off pixel
// and 255 minus it for an on one; the residue is 20 per changing partial
// since the last full refresh, at most 80.
const HistoryCase kHistories[] = {
    {"fresh_panel_is_paper", "", 0},
    {"partial_on_keeps_a_residue_of_paper", "P1", 235},
    {"partial_off_leaves_a_light_ghost", "F1 P0", 20},
    {"two_changes_add_up", "P1 P0", 40},
    {"three_changes_add_up", "P1 P0 P1", 195},
    {"unchanged_pixel_keeps_its_residue", "P1 P1 P1", 235},
    {"residue_stops_at_the_limit_off", "P1 P0 P1 P0 P1 P0 P1 P0", 80},
    {"residue_stops_at_the_limit_on", "P1 P0 P1 P0 P1 P0 P1", 175},
    {"full_refresh_cleans_on", "P1 P0 P1 F1", 255},
    {"full_refresh_cleans_off", "P1 P0 P1 F0", 0},
    {"counting_restarts_after_a_full", "P1 P0 P1 P0 F0 P1", 235},
    {"full_refresh_to_the_same_state_still_cleans", "F1 P0 P1 F1", 255},
};

TEST_P(PixelHistory, LevelFollowsTheFormula) {
    EpaperPanel panel(8, 1);
    // One raster serves the whole history and only its pixel 3 is ever set, so the other seven
    // stay off throughout.
    PackedRaster r(8, 1);
    const std::string h = GetParam().history;
    // A step is two characters and a space, hence the stride of 3: in "F1 P0", i = 0 reads F and
    // 1, i = 3 reads P and 0. Writing the bound as i + 1 lets the empty history run no refresh at
    // all.
    for (std::size_t i = 0; i + 1 < h.size(); i += 3) {
        r.set(3, 0, h[i + 1] == '1');
        if (h[i] == 'F')
            panel.full_refresh(r.bits.data());
        else
            panel.partial_refresh(r.bits.data());
    }
    // Read at the end of the last refresh's busy time, when a full refresh has finished flashing
    // and the level is the final one.
    const auto levels = panel.shown_levels(panel.last_busy_ms());
    EXPECT_EQ(levels[3], GetParam().level) << rows_of(levels, 8);
    // The neighbours share pixel 3's byte but never change, so they must gain no residue: it is
    // kept per pixel, not per byte.
    for (int32_t x : {0, 1, 2, 4, 5, 6, 7}) EXPECT_EQ(levels[static_cast<std::size_t>(x)], 0) << "x " << x;
}

// The case names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Epaper, PixelHistory, ::testing::ValuesIn(kHistories),
                         [](const auto& p) { return std::string(p.param.name); });

// The region asked for, and the window expected from it on a panel of the given width and 4 rows.
struct WindowCase {
    const char* name;
    RefreshRegion region;
    int32_t panel_width;
    RefreshRegion window;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class PartialWindow : public ::testing::TestWithParam<WindowCase> {};

// Columns widen to multiples of 8 and are then cut to the panel; rows are cut but never widened. A
// region at x 6, 4 wide, covers columns 6 to 9 and so takes bytes 0 and 1, columns 0 to 15. On a
// panel 20 wide, columns 17 and 18 widen to 16 to 23, and the edge leaves 16 to 19.
const WindowCase kWindows[] = {
    {"aligned_stays", {8, 1, 8, 2}, 32, {8, 1, 8, 2}},
    {"inside_one_byte_widens_to_it", {9, 0, 3, 1}, 32, {8, 0, 8, 1}},
    {"across_a_byte_boundary_takes_both", {6, 0, 4, 1}, 32, {0, 0, 16, 1}},
    {"right_edge_stops_at_the_panel", {17, 0, 2, 1}, 20, {16, 0, 4, 1}},
    {"clipped_on_the_left_and_top", {-5, -2, 10, 4}, 32, {0, 0, 8, 2}},
    {"clipped_at_the_bottom", {0, 2, 8, 10}, 32, {0, 2, 8, 2}},
    {"outside_is_empty", {40, 0, 8, 1}, 32, {0, 0, 0, 0}},
    {"zero_width_is_empty", {8, 0, 0, 1}, 32, {0, 0, 0, 0}},
    {"negative_height_is_empty", {8, 2, 8, -1}, 32, {0, 0, 0, 0}},
};

TEST_P(PartialWindow, RoundsOutwardToByteColumns) {
    const WindowCase& c = GetParam();
    EXPECT_EQ(partial_window(c.region, c.panel_width, 4), c.window);
}

INSTANTIATE_TEST_SUITE_P(Epaper, PartialWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(EpaperPanel, RegionRefreshTouchesOnlyItsByteAlignedWindow) {
    EpaperPanel panel(24, 3);
    const PackedRaster all_on = filled(24, 3, true);
    // Columns 9 to 11 lie in the byte of columns 8 to 15, so the whole of that byte is driven in
    // row 1. The return value is the busy time in milliseconds.
    EXPECT_EQ(panel.partial_refresh(all_on.bits.data(), RefreshRegion{9, 1, 3, 1}), 400);
    EXPECT_EQ(panel.last_window(), (RefreshRegion{8, 1, 8, 1}));
    const auto levels = panel.shown_levels(1000);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 24; ++x) {
            const bool inside = y == 1 && x >= 8 && x < 16;
            EXPECT_EQ(levels[static_cast<std::size_t>(y * 24 + x)], inside ? 235 : 0) << x << ", " << y << "\n"
                                                                                      << rows_of(levels, 24);
        }
    // The pixels left out are still driven by the next refresh that covers them.
    panel.partial_refresh(all_on.bits.data());
    // Pixel 0 changes for the first time here, so it has one step of residue: 255 - 20 = 235.
    const auto after = panel.shown_levels(1000);
    EXPECT_EQ(after[0], 235);
    EXPECT_EQ(after[24 + 8], 235) << "unchanged in the second partial: its residue stays";
}

// Differential: the panel against the formula evaluated the slow way, on an
// odd size (the last byte is shared between rows) over a random history.
TEST(EpaperPanel, MatchesTheFormulaOverARandomHistory) {
    // 37 * 5 = 185 pixels do not fill whole bytes, and row 1 begins at bit 37, inside byte 4. The
    // refresh window still counts its byte columns from the left edge of the panel.
    constexpr int32_t w = 37, h = 5;
    const EpaperParameters p{2000, 300, 40, 100, 0};
    EpaperPanel panel(w, h, p);
    // The slow model: how often each pixel has changed since the last full refresh, and the state
    // it was last driven to.
    std::vector<int32_t> changes(w * h, 0);
    PackedRaster shown(w, h);
    // The fixed seed replays the same history in every run, so a failing step can be reproduced.
    std::mt19937 random(14);
    for (int32_t step = 0; step < 60; ++step) {
        PackedRaster next(w, h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) next.set(x, y, random() % 3 == 0);
        if (random() % 7 == 0) {
            panel.full_refresh(next.bits.data());
            std::fill(changes.begin(), changes.end(), 0);
            shown = next;
        } else {
            // x runs from -3 to 36, y from -1 to 4, and width and height can be 0, so clipped and
            // empty regions turn up as well. Braces evaluate their values left to right, which
            // keeps the order of the random draws fixed.
            const RefreshRegion asked{static_cast<int32_t>(random() % 40) - 3, static_cast<int32_t>(random() % 6) - 1,
                                      static_cast<int32_t>(random() % 30), static_cast<int32_t>(random() % 5)};
            panel.partial_refresh(next.bits.data(), asked);
            // The model borrows the window from partial_window, so this test checks what happens
            // inside the window; the PartialWindow cases check the window itself.
            const RefreshRegion win = partial_window(asked, w, h);
            for (int32_t y = win.y; y < win.y + win.height; ++y)
                for (int32_t x = win.x; x < win.x + win.width; ++x)
                    if (next.get(x, y) != shown.get(x, y)) {
                        ++changes[static_cast<std::size_t>(y * w + x)];
                        // Updated only inside the window: a pixel left out keeps its old state,
                        // and its change counts when a later window covers it.
                        shown.set(x, y, next.get(x, y));
                    }
        }
        const auto levels = panel.shown_levels(panel.last_busy_ms());
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                // The limit applies to the residue before it is taken from 255, so on and off
                // pixels stray equally far from their clean levels.
                const int32_t a = std::min(p.ghost_limit, p.ghost_step * changes[static_cast<std::size_t>(y * w + x)]);
                const int32_t expected = shown.get(x, y) ? 255 - a : a;
                ASSERT_EQ(levels[static_cast<std::size_t>(y * w + x)], expected)
                    << "step " << step << " at " << x << ", " << y;
            }
    }
}

TEST(EpaperPanel, FullRefreshPlaysItsPhasesThenLeavesExactlyTheNewImage) {
    EpaperPanel panel(8, 2);
    // clang-format off
    const PackedRaster old_image = art({"##..##..", "........"});
    const PackedRaster new_image = art({"#.#.#.#.", ".#.#.#.#"});
    // clang-format on
    panel.partial_refresh(old_image.bits.data());
    // The partial refresh leaves residue on purpose: 235 instead of 255 lets the inverse phase
    // below be told apart from the inverse of a clean image.
    const auto before = panel.shown_levels(400);
    ASSERT_EQ(before[0], 235);

    EXPECT_EQ(panel.full_refresh(new_image.bits.data()), 3000);
    // The 3000 ms split into four equal phases of 750 ms, listed by their starting times.
    EXPECT_EQ(panel.change_times(), (std::vector<int32_t>{0, 750, 1500, 2250}));
    struct Moment {
        int32_t ms;
        FlashPhase phase;
    };
    // A phase owns its starting moment: 749 is still the first, 750 already the second. The last
    // one holds for any later time, as 5000 shows.
    for (const Moment m : {Moment{0, FlashPhase::inverse_old}, Moment{749, FlashPhase::inverse_old},
                           Moment{750, FlashPhase::all_ink}, Moment{1500, FlashPhase::all_paper},
                           Moment{2250, FlashPhase::new_image}, Moment{5000, FlashPhase::new_image}})
        EXPECT_EQ(panel.phase_at(m.ms), m.phase) << m.ms << " ms";

    const auto inverse = panel.shown_levels(10);
    // The flash inverts the levels as shown, residue included: the pixel at 235 becomes 20, not 0.
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(inverse[i], 255 - before[i]) << i;
    EXPECT_EQ(panel.shown_levels(800), std::vector<uint8_t>(16, 255));
    EXPECT_EQ(panel.shown_levels(1600), std::vector<uint8_t>(16, 0));
    // The new image is already clean in the last phase, before the busy time is over.
    EXPECT_EQ(panel.shown_levels(2999), clean_levels(new_image).levels);
    EXPECT_EQ(panel.shown_levels(3000), clean_levels(new_image).levels);
    EXPECT_EQ(panel.partials_since_full(), 0);
}

TEST(EpaperPanel, InstantPanelShowsEveryRefreshAtOnceAndClean) {
    EpaperPanel panel(8, 1, kInstantParameters);
    // Pixels 0 to 3 all change between the two images, so any residue would show in the levels
    // compared below.
    const PackedRaster a = art({"#.#....."}), b = art({".#.#...."});
    EXPECT_EQ(panel.partial_refresh(a.bits.data()), 0);
    EXPECT_EQ(panel.partial_refresh(b.bits.data()), 0);
    EXPECT_EQ(panel.shown_levels(0), clean_levels(b).levels);
    EXPECT_EQ(panel.full_refresh(a.bits.data()), 0);
    EXPECT_EQ(panel.change_times(), std::vector<int32_t>{0});
    EXPECT_EQ(panel.shown_levels(0), clean_levels(a).levels);
    EXPECT_FALSE(panel.warning_due());
}

TEST(EpaperPanel, WarnsOnceWhenPartialsGoPastTheirLimitAndAgainAfterAFull) {
    EpaperParameters p;
    p.warn_after_partials = 3;
    EpaperPanel panel(8, 1, p);
    // A blank raster changes no pixel, so the warning has to follow from the number of partial
    // refreshes and not from residue.
    const PackedRaster r(8, 1);
    std::string due;
    for (int32_t round = 0; round < 2; ++round) {
        for (int32_t i = 1; i <= 6; ++i) {
            panel.partial_refresh(r.bits.data());
            // With a limit of 3 the fourth partial is the first one past it. The fifth and sixth
            // stay silent, and the full refresh starts the count again for the second round.
            due += panel.warning_due() ? '!' : '.';
        }
        panel.full_refresh(r.bits.data());
        due += panel.warning_due() ? '!' : 'F';
    }
    EXPECT_EQ(due, "...!..F...!..F");
    panel.partial_refresh(r.bits.data());
    // The text can be had with no warning due: it reports the current count, here 1, beside the
    // limit.
    EXPECT_EQ(panel.ghost_warning("Badge"),
              "Badge: 1 partial refreshes since the last full one (warning after 3); ghosts are building up, do a full "
              "refresh");
}

TEST(EpaperPanel, RefusesAPanelWithoutPixels) {
    EXPECT_THROW(EpaperPanel(0, 10), std::invalid_argument);
    EXPECT_THROW(EpaperPanel(10, -1), std::invalid_argument);
}

}  // namespace

}  // namespace quorrel
