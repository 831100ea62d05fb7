// The panel description: what it refuses, how a mounted panel maps between
// raster and window, the zoom it gets, and the inversion schedule.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <quorrel/headless/frames.h>
#include <quorrel/host/emulator.h>
#include <quorrel/panel/panel_look.h>
#include <quorrel/host/panel_description.h>
#include "host/detail/window_picture.h"

namespace quorrel {

namespace {

// Checks a PanelDescription as constructed, with nothing set. These numbers are a contract: the
// cases below start from this default, so it has to pass panel_problem before any of them means
// something.
TEST(PanelDescription, DefaultsAreTheProgramsPanel) {
    const PanelDescription panel;
    EXPECT_EQ(panel_problem(panel), "");
    EXPECT_EQ(panel.width, 400);
    EXPECT_EQ(panel.height, 300);
    EXPECT_EQ(panel.rotation, 0);
    EXPECT_EQ(panel.refresh_period_ms, 500);
    EXPECT_EQ(panel.invert_every, 8);
    EXPECT_EQ(panel.title, "Quorrel");
    EXPECT_EQ(panel.look.zoom, 1);
    EXPECT_EQ(panel.look.ink, kPlainLook.ink);
    EXPECT_EQ(panel.look.paper, kPlainLook.paper);
    EXPECT_FALSE(panel.look.grid);
    EXPECT_EQ(panel.model, nullptr);
    EXPECT_EQ(error_prefix(panel), "quorrel") << "the program's error lines are unchanged";
    // The default title "Quorrel" gives the lower-case prefix "quorrel", while a title set by the
    // host is used exactly as written, so "Badge" keeps its capital.
    PanelDescription named;
    named.title = "Badge";
    EXPECT_EQ(error_prefix(named), "Badge");
}

// One bad field: `change` spoils a default panel, and `message` is the whole text panel_problem
// must return for it. The lambdas capture nothing, which is what lets them convert to the plain
// function pointer. `name` becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct Refused {
    const char* name;
    void (*change)(PanelDescription&);
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class RefusedDescription : public ::testing::TestWithParam<Refused> {};

// The panel is valid until `change` runs, so the message can only come from that one field. The
// text is compared whole, so a changed wording or range in panel_problem has to be changed in the
// table as well.
TEST_P(RefusedDescription, NamesTheFieldAndTheValue) {
    PanelDescription panel;
    GetParam().change(panel);
    EXPECT_EQ(panel_problem(panel), GetParam().message);
}

// The width cases sit just outside both ends, 0 and 4097 for 1 to 4096. Rotation 360 is refused
// rather than wrapped round to 0. Zoom and invert_every are tried below zero because zero itself
// has a meaning for both.
INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedDescription,
    ::testing::Values(
        Refused{"ZeroWidth", [](PanelDescription& p) { p.width = 0; }, "width 0 is outside 1 to 4096"},
        Refused{"WideWidth", [](PanelDescription& p) { p.width = 4097; }, "width 4097 is outside 1 to 4096"},
        Refused{"NegativeHeight", [](PanelDescription& p) { p.height = -3; }, "height -3 is outside 1 to 4096"},
        Refused{"TallHeight", [](PanelDescription& p) { p.height = 100000; }, "height 100000 is outside 1 to 4096"},
        Refused{"Rotation45", [](PanelDescription& p) { p.rotation = 45; }, "rotation 45 is not 0, 90, 180 or 270"},
        Refused{"Rotation360", [](PanelDescription& p) { p.rotation = 360; }, "rotation 360 is not 0, 90, 180 or 270"},
        Refused{"NegativePeriod", [](PanelDescription& p) { p.refresh_period_ms = -1; },
                "refresh_period_ms -1 is outside 0 to 3600000"},
        Refused{"NegativeInversion", [](PanelDescription& p) { p.invert_every = -8; },
                "invert_every -8 is below 0 (0 is never)"},
        Refused{"ZoomNine", [](PanelDescription& p) { p.look.zoom = 9; },
                "look.zoom 9 is outside 0 to 8 (0 fits the screen)"},
        Refused{"NegativeZoom", [](PanelDescription& p) { p.look.zoom = -1; },
                "look.zoom -1 is outside 0 to 8 (0 fits the screen)"},
        Refused{"EmptyTitle", [](PanelDescription& p) { p.title.clear(); }, "title is empty"},
        Refused{"TwoLineTitle", [](PanelDescription& p) { p.title = "a\nb"; }, "title has a line break"}),
    [](const ::testing::TestParamInfo<Refused>& param_info) { return std::string(param_info.param.name); });

// The changes pile up on one panel: by the last check it is 4096 x 4096 at rotation 270 with the
// three zeros set, so the accepted edges are also accepted together.
TEST(PanelDescription, AcceptsTheEdgesOfEachRange) {
    PanelDescription panel;
    for (int32_t side : {1, 4096}) {
        panel.width = panel.height = side;
        EXPECT_EQ(panel_problem(panel), "") << side;
    }
    for (int32_t rotation : {0, 90, 180, 270}) {
        panel.rotation = rotation;
        EXPECT_EQ(panel_problem(panel), "") << rotation;
    }
    // Zero is a setting here and not a missing value: no wait between refreshes, never inverted,
    // and a zoom that fits the screen.
    panel.refresh_period_ms = 0;
    panel.invert_every = 0;
    panel.look.zoom = 0;
    EXPECT_EQ(panel_problem(panel), "");
}

// Zoom and grid are set away from their defaults first, so that a choose_look which copied the
// whole named look over the panel's would be caught.
TEST(PanelDescription, ANamedLookChangesTheColoursOnly) {
    PanelDescription panel;
    panel.look.zoom = 3;
    panel.look.grid = true;
    ASSERT_TRUE(choose_look(panel, "epaper"));
    EXPECT_EQ(panel.look.zoom, 3);
    EXPECT_TRUE(panel.look.grid);
    EXPECT_EQ(panel.look.ink, kEpaperLook.ink);
    EXPECT_EQ(panel.look.paper, kEpaperLook.paper);
    EXPECT_EQ(panel.look.grid_color, kEpaperLook.grid_color);
    // An unknown name must return false and leave the look as it was, so the state after the good
    // call is kept for comparison.
    const PanelLook before = panel.look;
    EXPECT_FALSE(choose_look(panel, "sepia"));
    EXPECT_EQ(panel.look.ink, before.ink);
    EXPECT_EQ(panel.look.zoom, before.zoom);
}

// Holds the host's general schedule to the headless one at period 8. Starting at -2 makes them
// agree on numbers before the first refresh too, since counting starts at 1.
TEST(InversionSchedule, EveryEightIsTheHeadlessSchedule) {
    for (int32_t n = -2; n <= 100; ++n) EXPECT_EQ(inverted_refresh(n, 8), is_inverted_refresh(n)) << n;
}

// The polarity flips at each multiple of the period. With 3, refreshes 1 and 2 are plain, 3 to 5
// inverted, 6 to 8 plain, 9 to 11 inverted, and 12 starts a plain run. With 1 it flips every time,
// beginning inverted.
TEST(InversionSchedule, OtherPeriodsAndNever) {
    std::string three, never;
    for (int32_t n = 1; n <= 13; ++n) {
        three += inverted_refresh(n, 3) ? '#' : '.';
        never += inverted_refresh(n, 0) ? '#' : '.';
    }
    // clang-format off
    EXPECT_EQ(three, "..###...###..");
    EXPECT_EQ(never, ".............");
    // clang-format on
    EXPECT_EQ(std::string(inverted_refresh(1, 1) ? "#" : ".") + (inverted_refresh(2, 1) ? "#" : "."), "#.");
}

// A 3 x 2 raster whose six pixels are told apart by their red channel, shown
// at each rotation; each picture row lists the raster pixels it shows.
PanelImage numbered_pixels() {
    PanelImage image;
    image.width = 3;
    image.height = 2;
    // Red runs from 'a' to 'f' in row order, so the raster reads abc / def. Alpha is 255
    // throughout.
    for (uint8_t v = 0; v < 6; ++v) image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>('a' + v), 0, 0, 255});
    return image;
}

// Turns a picture back into letters, one string for each row. pixel() holds red in its top byte,
// so shifting right by 24 leaves just the letter numbered_pixels stored.
std::vector<std::string> rows(const PanelImage& image) {
    std::vector<std::string> out(static_cast<std::size_t>(image.height));
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x)
            out[static_cast<std::size_t>(y)] += static_cast<char>(image.pixel(x, y) >> 24);
    return out;
}

// One mounting and the rows it must show, top to bottom. Both tests of MountedPanel run for each
// rotation, though only the first reads `shown`.
struct Mounted {
    int32_t rotation;
    std::vector<std::string> shown;  // raster  abc / def  turned clockwise by `rotation`
};

void PrintTo(const Mounted& m, std::ostream* os) { *os << "Rotation" << m.rotation; }

class MountedPanel : public ::testing::TestWithParam<Mounted> {};

// Zoom 1 gives one picture pixel for each raster pixel, so the letters can be read straight back.
// The sides swap at 90 and 270, where the 3 x 2 raster becomes 2 wide and 3 high.
TEST_P(MountedPanel, ShowsTheRasterTurnedClockwise) {
    const PanelGeometry geometry{3, 2, GetParam().rotation};
    PanelImage shown;
    compose_window_picture(numbered_pixels(), geometry, 1, kPlainLook, shown);
    EXPECT_EQ(rows(shown), GetParam().shown);
    EXPECT_EQ(shown.width, geometry.shown_width());
    EXPECT_EQ(shown.height, geometry.shown_height());
}

// Uses unequal sides, 5 x 3, so that mixing up the axes leaves the shown area. Coming back to the
// same point for all 15 pixels also proves that no two of them share a place.
TEST_P(MountedPanel, MapsEveryPixelBothWays) {
    const PanelGeometry geometry{5, 3, GetParam().rotation};
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            // At 90 degrees raster (x, y) goes to (height - 1 - y, x): (0, 0) is shown at (2, 0),
            // the top right, and (4, 2) at (0, 4), the bottom left.
            const PanelPoint shown = geometry.to_shown({x, y});
            EXPECT_TRUE(shown.x >= 0 && shown.x < geometry.shown_width() && shown.y >= 0 &&
                        shown.y < geometry.shown_height());
            EXPECT_EQ(geometry.to_raster(shown), (PanelPoint{x, y}));
        }
}

// To check a row by hand, follow a corner: at 90 the raster's bottom left, d, comes to the top
// left, and at 270 its top right, c, does.
INSTANTIATE_TEST_SUITE_P(Rotations, MountedPanel,
                         ::testing::Values(Mounted{0, {"abc", "def"}}, Mounted{90, {"da", "eb", "fc"}},
                                           Mounted{180, {"fed", "cba"}}, Mounted{270, {"cf", "be", "ad"}}),
                         [](const ::testing::TestParamInfo<Mounted>& param_info) {
                             return "Rotation" + std::to_string(param_info.param.rotation);
                         });

struct Pointed {
    const char* name;
    PanelGeometry geometry;
    int32_t zoom;
    double x, y;        // in the window's picture
    PanelPoint raster;  // expected
};

void PrintTo(const Pointed& p, std::ostream* os) { *os << p.name; }

class PointerMapping : public ::testing::TestWithParam<Pointed> {};

// The zoom is divided out, rounding down, the result is held inside the shown panel, and then the
// mounting is undone. For Rotated180, (4, 8) at zoom 4 is shown pixel (1, 2), which is raster (127
// - 1, 63 - 2) = (126, 61). For the point below the window, y 5000 is held at 399 before turning,
// giving raster (399, 299 - 10).
TEST_P(PointerMapping, GivesTheRasterPixelUnderThePointer) {
    const Pointed& p = GetParam();
    EXPECT_EQ(p.geometry.raster_under(p.x, p.y, p.zoom), p.raster);
}

// A 296 x 128 badge mounted at 90 shows 128 wide and 296 high.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerMapping,
    ::testing::Values(Pointed{"PlainTopLeft", {400, 300, 0}, 1, 0.5, 0.5, {0, 0}},
                      Pointed{"ZoomThreeBlockEdge", {400, 300, 0}, 3, 5.99, 6.0, {1, 2}},
                      Pointed{"Rotated90TopLeftIsRasterBottomLeft", {296, 128, 90}, 2, 0, 0, {0, 127}},
                      Pointed{"Rotated90TopRightIsRasterOrigin", {296, 128, 90}, 2, 255.5, 1, {0, 0}},
                      Pointed{"Rotated90BottomRight", {296, 128, 90}, 2, 255, 591, {295, 0}},
                      Pointed{"Rotated180", {128, 64, 180}, 4, 4, 8, {126, 61}},
                      Pointed{"Rotated270", {128, 64, 270}, 1, 10, 20, {107, 10}},
                      Pointed{"LeftOfTheWindowClampsToTheEdge", {400, 300, 0}, 2, -30, 100, {0, 50}},
                      Pointed{"BelowTheWindowClampsToTheEdge", {400, 300, 90}, 1, 10, 5000, {399, 289}}),
    [](const ::testing::TestParamInfo<Pointed>& param_info) { return std::string(param_info.param.name); });

// A `requested` of 0 asks for the largest zoom that fits; other values are wishes that may be
// turned down, and then `note` holds the full explanation.
struct Zoomed {
    const char* name;
    int32_t requested, width, height, screen_width, screen_height;
    int32_t zoom;
    const char* note;  // "" when the request was used
};

void PrintTo(const Zoomed& z, std::ostream* os) { *os << z.name; }

class ZoomChoiceTest : public ::testing::TestWithParam<Zoomed> {};

// The fit is the smaller of the two whole-number quotients, kept within 1 to 8. A 400 x 300 panel
// on 1600 x 1000 gives 4 and 3, so 3; 128 x 64 on 1600 x 1200 gives 12 and 18, so 8; 4096 x 4096
// gives 0, so 1.
TEST_P(ZoomChoiceTest, FitsTheScreen) {
    const Zoomed& z = GetParam();
    const ZoomChoice choice = choose_zoom(z.requested, z.width, z.height, z.screen_width, z.screen_height);
    EXPECT_EQ(choice.zoom, z.zoom);
    EXPECT_EQ(choice.note, z.note);
}

// A window exactly as large as the screen still fits: 4 x 400 is 1600. One step more, 5 x 400 =
// 2000, does not, and falls back to 4 with a note.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomChoiceTest,
    ::testing::Values(Zoomed{"FitSmallPanelStopsAtEight", 0, 128, 64, 1600, 1200, 8, ""},
                      Zoomed{"FitIsLimitedByTheTighterSide", 0, 400, 300, 1600, 1000, 3, ""},
                      Zoomed{"FitExactlyTheScreen", 0, 400, 300, 1600, 1200, 4, ""},
                      Zoomed{"FitNeverBelowOne", 0, 4096, 4096, 1600, 1200, 1, ""},
                      Zoomed{"RequestThatFits", 2, 400, 300, 1600, 1200, 2, ""},
                      Zoomed{"RequestTooLargeFallsBackToFit", 5, 400, 300, 1600, 1200, 4,
                             "zoom 5 makes a 2000 x 1500 window, larger than the 1600 x 1200 screen: using zoom 4"}),
    [](const ::testing::TestParamInfo<Zoomed>& param_info) { return std::string(param_info.param.name); });

TEST(WindowPicture, UnturnedIsExactlyTheHeadlessPicture) {
    // The fixed seed gives the same pixels in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int32_t zoom = 1; zoom <= 4; ++zoom)
        for (bool grid : {false, true}) {
            const int32_t width = 13, height = 7;
            std::vector<uint8_t> bits(12);
            for (uint8_t& b : bits) b = static_cast<uint8_t>(random());
            PanelLook look = kEpaperLook;
            look.zoom = zoom;
            look.grid = grid;
            // The window path starts from a picture without zoom or grid and adds both in
            // compose_window_picture. Passing `look` itself here would apply them twice.
            PanelLook flat = look;
            flat.zoom = 1;
            flat.grid = false;
            PanelImage window;
            compose_window_picture(to_rgba(bits.data(), width, height, flat), {width, height, 0}, zoom, look, window);
            const PanelImage headless = to_rgba(bits.data(), width, height, look);
            EXPECT_EQ(window.width, headless.width);
            EXPECT_TRUE(window.rgba == headless.rgba) << "zoom " << zoom << (grid ? " with grid" : "");
        }
}

}  // namespace

namespace {

TEST(WindowPicture, APictureDrawnAsSeenIsShownUpright) {
    // "L" drawn on a 3 x 4 portrait picture, for a 4 x 3 panel mounted at 90.
    PackedRaster portrait(3, 4);
    for (int32_t y = 0; y < 4; ++y) portrait.set(0, y, true);
    portrait.set(1, 3, true);
    portrait.set(2, 3, true);
    for (int32_t rotation : {0, 90, 180, 270}) {
        // A quarter turn swaps the panel's sides, so the raster is 4 x 3 at 90 and 270 and the
        // shown picture stays 3 x 4 at every mounting.
        const PanelGeometry geometry =
            rotation % 180 == 0 ? PanelGeometry{3, 4, rotation} : PanelGeometry{4, 3, rotation};
        PackedRaster raster(geometry.width, geometry.height);
        // Drawing into the raster and showing it must undo each other, so the window has to equal
        // the portrait whatever the rotation.
        draw_shown_into_raster(portrait, geometry, raster.bits.data());
        const PanelImage window = shown_picture(raster.bits.data(), geometry, 1, kPlainLook);
        EXPECT_TRUE(window.rgba == to_rgba(portrait.bits.data(), 3, 4).rgba) << "rotation " << rotation;
    }
    // At 90 the raster holds the picture turned back: its bottom row is the
    // picture's left column, its right column the picture's foot.
    const PanelGeometry at90{4, 3, 90};
    PackedRaster raster(4, 3);
    // Shown (x, y) lands on raster (y, 2 - x). The left column (0, 0) to (0, 3) fills raster row
    // 2, and the foot's (1, 3) and (2, 3) become (3, 1) and (3, 0).
    draw_shown_into_raster(portrait, at90, raster.bits.data());
    std::string rows;
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 4; ++x) rows += raster.get(x, y) ? '#' : '.';
        rows += '/';
    }
    EXPECT_EQ(rows, "...#/...#/####/");
}

}  // namespace

}  // namespace quorrel

namespace quorrel {
namespace {

TEST(PanelDescription, ADevicePanelIsThePlainPanelNeverInverted) {
    const PanelDescription device = device_panel();
    const PanelDescription program;
    EXPECT_EQ(panel_problem(device), "");
    EXPECT_EQ(device.refresh_period_ms, 16);
    EXPECT_EQ(device.invert_every, 0);
    // 64 refreshes pass eight multiples of the default period 8, so a device panel that kept the
    // default schedule would be caught.
    for (int32_t n = 1; n <= 64; ++n) EXPECT_FALSE(inverted_refresh(n, device.invert_every)) << n;
    EXPECT_EQ(device.width, program.width);
    EXPECT_EQ(device.height, program.height);
    EXPECT_EQ(device.title, program.title);
    EXPECT_EQ(device.model, nullptr);
    EXPECT_EQ(program.refresh_period_ms, 500) << "the program's panel keeps its pace";
    EXPECT_EQ(program.invert_every, 8);
    EXPECT_EQ(EmulatorOptions{}.panel.invert_every, 8) << "and so does the frame-function host";
}

}  // namespace
}  // namespace quorrel
