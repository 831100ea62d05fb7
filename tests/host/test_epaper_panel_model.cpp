// The e-paper panel behind the host's model interface: which refresh the
// host asked for, the pictures over time in the look's colours, the busy
// time, the overlay's line and the warning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <quorrel/headless/frames.h>
#include <quorrel/panel/grey_image.h>
#include <quorrel/host/epaper_panel_model.h>

namespace quorrel {

namespace {

// Drives the panel model as a host does: name the kind and region of the next refresh if wanted,
// start it with packed bits, then ask for the picture at times counted from that start. The
// answers are compared with pictures built from grey levels, together with the busy time, status
// line and warnings. A request made through next_refresh() serves one start, after which the model
// goes back to full refreshes.
constexpr PanelLook kLook{3, 0x383838FF, 0xD6D6CEFF, true, 0xC4C4BCFF};

// Inks columns x0 up to but not including x1 in rows 1 and 2 of a 16 by 4 raster; rows 0 and 3
// stay paper.
PackedRaster bar(int32_t x0, int32_t x1) {
    PackedRaster r(16, 4);
    for (int32_t y = 1; y < 3; ++y)
        for (int32_t x = x0; x < x1; ++x) r.set(x, y, true);
    return r;
}

// The picture the model must write: the levels in the look at one pixel per pixel.
PanelImage expected_picture(const std::vector<uint8_t>& levels) {
    GreyImage g(16, 4);
    g.levels = levels;
    // Takes just the ink and paper colours from kLook. The scale of 3 is left out, because the
    // model writes one pixel per panel pixel.
    return grey_to_rgba(g, PanelLook{1, kLook.ink, kLook.paper, false, 0});
}

TEST(EpaperPanelModel, PlaysTheFlashAndRedrawsOnlyWhenThePhaseChanges) {
    EpaperPanelModel model;
    PanelImage picture;
    EXPECT_FALSE(model.picture_at(0, picture)) << "nothing to show before the first refresh";
    const PackedRaster first = bar(0, 8);
    model.start_refresh(first.bits.data(), 16, 4, kLook);  // no kind asked: full
    EXPECT_EQ(model.busy_ms(), 3000);
    std::string drawn;
    // Fifteen samples, 250 ms apart. The four phases last 750 ms each, so a new picture is due at
    // samples 0, 3, 6 and 9. The later calls return false and leave the picture as the last phase
    // wrote it, which the check below relies on.
    for (int64_t t = 0; t <= 3500; t += 250) drawn += model.picture_at(t, picture) ? '#' : '.';
    EXPECT_EQ(drawn, "#..#..#..#.....") << "a new picture at 0, 750, 1500 and 2250 ms only";
    EXPECT_EQ(picture.width, 16) << "one pixel per panel pixel; the host zooms";
    EXPECT_TRUE(picture.rgba == expected_picture(clean_levels(first).levels).rgba);
    EXPECT_TRUE(model.settling(2999));
    // The end is exclusive: at exactly 3000 ms the panel has settled.
    EXPECT_FALSE(model.settling(3000));
}

TEST(EpaperPanelModel, BlankPanelIsCleanPaperWithoutAFlash) {
    EpaperPanelModel model;
    model.start_blank(16, 4, kLook);
    EXPECT_EQ(model.busy_ms(), 0);
    EXPECT_FALSE(model.settling(0));
    PanelImage picture;
    ASSERT_TRUE(model.picture_at(0, picture));
    // Level 0 is paper, and 64 is the 16 by 4 pixels of the panel.
    EXPECT_TRUE(picture.rgba == expected_picture(std::vector<uint8_t>(64, 0)).rgba);
    EXPECT_EQ(model.status_line(), "full refresh 0 ms") << "no refresh has been made yet";
    EXPECT_EQ(model.panel()->partials_since_full(), 0);
}

TEST(EpaperPanelModel, PartialRefreshAskedForItsRegionThenFullAgain) {
    EpaperPanelModel model;
    const PackedRaster a = bar(0, 8), b = bar(4, 16);
    model.start_refresh(a.bits.data(), 16, 4, kLook);
    model.next_refresh(RefreshKind::partial, RefreshRegion{9, 0, 2, 4});
    model.start_refresh(b.bits.data(), 16, 4, kLook);
    EXPECT_EQ(model.busy_ms(), 400);
    // Columns 9 and 10 were asked for, but the window grows to the group of eight that holds them,
    // columns 8 to 15.
    EXPECT_EQ(model.panel()->last_window(), (RefreshRegion{8, 0, 8, 4}));
    EXPECT_EQ(model.status_line(), "partial refresh 400 ms, 1 partial since the last full");
    PanelImage picture;
    ASSERT_TRUE(model.picture_at(0, picture));
    EXPECT_TRUE(picture.rgba == expected_picture(model.panel()->shown_levels(400)).rgba);
    // Column 12 lies inside the window and was paper in the first bar, so one partial refresh
    // brings it to level 235, short of full ink at 255.
    EXPECT_EQ(picture.pixel(12, 1), blend_level(235, kLook)) << "newly inked: not quite ink";
    EXPECT_EQ(picture.pixel(6, 1), kLook.ink) << "outside the window: as it was";
    EXPECT_FALSE(model.settling(400));

    model.start_refresh(b.bits.data(), 16, 4, kLook);  // nothing asked: full again
    EXPECT_EQ(model.panel()->last_kind(), RefreshKind::full);
    EXPECT_EQ(model.status_line(), "full refresh 3000 ms");
}

TEST(EpaperPanelModel, WarnsAfterTheConfiguredPartialsOnly) {
    EpaperParameters p;
    p.warn_after_partials = 2;
    EpaperPanelModel model(p);
    const PackedRaster a = bar(0, 8);
    std::vector<std::string> warnings;
    for (int32_t i = 0; i < 4; ++i) {
        // Asked again in each round, because a request is used up by the refresh that follows it.
        model.next_refresh(RefreshKind::partial, std::nullopt);
        model.start_refresh(a.bits.data(), 16, 4, kLook);
        warnings.push_back(model.warning("badge"));
    }
    // The third partial is the first past the limit of 2 and gives the one warning; the fourth
    // stays silent. The argument of warning() becomes the prefix of the message.
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"", "",
                                        "badge: 3 partial refreshes since the last full one (warning after 2); "
                                        "ghosts are building up, do a full refresh",
                                        ""}));
}

TEST(EpaperPanelModel, InstantPanelsStayInstant) {
    InstantPanel plain;
    // An instant panel takes the request for a partial but reports no busy time, status or
    // warning.
    plain.next_refresh(RefreshKind::partial, RefreshRegion{0, 0, 8, 8});
    EXPECT_EQ(plain.busy_ms(), 0);
    EXPECT_EQ(plain.status_line(), "");
    EXPECT_EQ(plain.warning("x"), "");
}

}  // namespace

}  // namespace quorrel
