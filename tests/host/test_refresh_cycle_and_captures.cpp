// The refresh pace both ways of driving share, scripted events, capture
// names and recordings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <quorrel/files/gif_file.h>
#include "host/detail/captures.h"
#include <quorrel/host/input_event.h>
#include <quorrel/host/panel_model.h>
#include "host/detail/refresh_cycle.h"

namespace quorrel {

namespace fs = std::filesystem;

namespace {

// The third argument is the time the clock starts from, so the first refresh is due at 1000 + 500.
// begin returns the refresh's number, counted from 1, and restarts the wait: begun at 1530, the
// next is due at 2030 and not at 2000.
TEST(RefreshCycle, FrameFunctionRefreshesAWholePeriodAfterTheLastBegan) {
    RefreshCycle cycle(500, 8, 1000);
    EXPECT_FALSE(cycle.due(1499));
    EXPECT_TRUE(cycle.due(1500));
    EXPECT_EQ(cycle.begin(1530), 1);  // late: the next is due from here, not made up
    EXPECT_FALSE(cycle.due(2029));
    EXPECT_TRUE(cycle.due(2030));
}

// busy_for gives what is left of the period since the last begin: at 350 that is 100 + 500 - 350 =
// 250. Once the period is over it stays at 0 and does not go negative.
TEST(RefreshCycle, OwnLoopIsBusyForThePeriodAfterEachRefresh) {
    RefreshCycle cycle(500, 8);
    cycle.begin(100);
    EXPECT_EQ(cycle.busy_for(100), 500);
    EXPECT_EQ(cycle.busy_for(350), 250);
    EXPECT_EQ(cycle.busy_for(600), 0);
    EXPECT_EQ(cycle.busy_for(9000), 0);
    RefreshCycle fast(0, 8);
    fast.begin(5);
    EXPECT_EQ(fast.busy_for(5), 0) << "period 0: as fast as frames are pushed";
    EXPECT_TRUE(fast.due(5));
}

// inverted() speaks of the refresh begun last, so it is read after begin. With period 2, refreshes
// 2, 3, 6 and 7 are the inverted ones.
TEST(RefreshCycle, CountsAndInvertsOnTheDescribedSchedule) {
    RefreshCycle cycle(500, 2);
    std::string shown;
    for (int i = 0; i < 8; ++i) {
        cycle.begin(i * 500);
        shown += cycle.inverted() ? '#' : '.';
    }
    EXPECT_EQ(shown, ".##..##.");
    EXPECT_EQ(cycle.count(), 8);
}

// take_due_events returns the index of the first event not yet delivered, and the caller must hand
// it back in the next call; that index is what keeps an event from being delivered twice. The
// script is in time order.
TEST(ScriptedEvents, AreDeliveredOnceWhenDue) {
    const std::vector<TimedEvent> script = {{0, InputEvent::key_down(Key::digit1)},
                                            {100, InputEvent::key_up(Key::digit1)},
                                            {100, InputEvent::wheel(-1)},
                                            {250, InputEvent::pointer_down(3, 4)}};
    std::vector<InputEvent> got;
    // An event is due at its own time and not only after it, so the one at 0 comes at once.
    std::size_t next = take_due_events(script, 0, 0, got);
    EXPECT_EQ(got, std::vector<InputEvent>{InputEvent::key_down(Key::digit1)});
    got.clear();
    next = take_due_events(script, next, 99, got);
    EXPECT_TRUE(got.empty());
    // A late call delivers everything missed in script order, and the two events that share time
    // 100 keep their order.
    next = take_due_events(script, next, 300, got);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(describe(got[0]), "key_up digit1");
    EXPECT_EQ(describe(got[1]), "wheel -1 at 0 0");
    EXPECT_EQ(describe(got[2]), "pointer_down 3 4");
    got.clear();
    // With the script used up the index stays at its size, 4, so calling on is harmless.
    EXPECT_EQ(take_due_events(script, next, 1000, got), 4u);
    EXPECT_TRUE(got.empty());
}

// A repeat has no kind of its own: it is a key_down with `repeat` set. Code that looks at the kind
// alone treats both alike, while equality and describe tell them apart.
TEST(InputEvents, ARepeatIsAFlaggedKeyDownAndSaysSo) {
    const InputEvent repeat = InputEvent::key_repeat(Key::digit2, {true, false, false, false});
    EXPECT_EQ(repeat.kind, InputKind::key_down);
    EXPECT_TRUE(repeat.repeat);
    EXPECT_FALSE(InputEvent::key_down(Key::digit2).repeat);
    EXPECT_NE(repeat, InputEvent::key_down(Key::digit2, {true, false, false, false})) << "a press is not a repeat";
    EXPECT_EQ(describe(repeat), "key_down digit2 shift repeat");
    EXPECT_EQ(describe(InputEvent::key_down(Key::digit2)), "key_down digit2");
}

TEST(InputEvents, DescribeNamesKindKeyAndModifiers) {
    EXPECT_EQ(describe(InputEvent::key_down(Key::a, {true, false, false, false})), "key_down a shift");
    EXPECT_EQ(describe(InputEvent::key_up(Key::f12, {false, true, true, false})), "key_up f12 control alt");
    EXPECT_EQ(describe(InputEvent::pointer_move(-1, 7)), "pointer_move -1 7");
    EXPECT_EQ(describe(InputEvent::byte_typed(65)), "byte_typed 65");
    EXPECT_EQ(describe(InputEvent::line_entered("GO")), "line_entered GO");
    EXPECT_STREQ(key_name(Key::digit0), "digit0");
    EXPECT_STREQ(key_name(Key::system), "system");
    EXPECT_STREQ(key_name(static_cast<Key>(999)), "unknown");
}

TEST(CapturePath, TitleAndTimestampMakeAPlainName) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 126 and 11 stand for December 2026.
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 30;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    // The milliseconds are padded to three digits, 42 to 042, so names from the same second sort
    // in order.
    EXPECT_EQ(capture_path("", "Badge", t, 42, "png"), "Badge-20261230-090507-042.png");
    // The space and the slash in the title become underscores; a slash left in would name a
    // directory. The last case shows that a directory already ending in a slash does not get a
    // second one.
    EXPECT_EQ(capture_path("shots", "My menu/v2", t, 999, "gif"), "shots/My_menu_v2-20261230-090507-999.gif");
    EXPECT_EQ(capture_path("/tmp/", "a", t, 0, "png"), "/tmp/a-20261230-090507-000.png");
}

// A directory of its own for each test, removed with its contents when the object goes out of
// scope. mkdtemp writes the final name over the X's, so the pattern has to be a writable string.
struct Scratch {
    fs::path path;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "quorrel_rec_XXXXXX").string();
        path = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~Scratch() {
        // Taking the error code keeps remove_all from reporting failure by exception, which must
        // not leave a destructor.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// A picture's delay is the next one's time less its own, and the time given to write ends the
// last: 1500 - 1000, 2020 - 1500 and 2520 - 2020. GIF stores delays in hundredths of a second, so
// multiples of 10 ms come back exactly.
TEST(Recording, EachPictureLastsUntilTheNextAndIsShownAsTheWindowShowsIt) {
    Scratch scratch;
    InstantPanel panel;
    PanelImage picture;
    Recording recording;
    const uint8_t on[1] = {0x80}, off[1] = {0x00};  // a 2 x 1 panel: left pixel on, then off
    panel.start_refresh(on, 2, 1, kOledLook);
    ASSERT_TRUE(panel.picture_at(0, picture));
    recording.add(picture, 1000);
    panel.start_refresh(off, 2, 1, kOledLook);
    ASSERT_TRUE(panel.picture_at(0, picture));
    recording.add(picture, 1500);
    recording.add(picture, 2020);  // the same picture again: a frame of its own
    const std::string path = (scratch.path / "r.gif").string();
    std::string why;
    // Pictures are added as the raster lies, unturned and at zoom 1; the mounting and the zoom are
    // given only here.
    ASSERT_TRUE(recording.write(path, {2, 1, 90}, 3, kOledLook, 2520, &why)) << why;
    const auto frames = read_gif_file(path);
    ASSERT_TRUE(frames.has_value());
    ASSERT_EQ(frames->size(), 3u);
    EXPECT_EQ((*frames)[0].delay_ms, 500);
    EXPECT_EQ((*frames)[1].delay_ms, 520);
    EXPECT_EQ((*frames)[2].delay_ms, 500);
    const PanelImage& first = (*frames)[0].image;
    EXPECT_EQ(first.width, 3) << "turned: 1 x 2 shown, zoom 3";
    EXPECT_EQ(first.height, 6);
    EXPECT_EQ(first.pixel(0, 0), kOledLook.ink) << "raster pixel (0, 0) is at the top at 90 degrees";
    // Row 5 is in the lower 3 x 3 block, which shows raster pixel (1, 0), off in the first
    // picture.
    EXPECT_EQ(first.pixel(0, 5), kOledLook.paper);
    EXPECT_EQ((*frames)[1].image.pixel(0, 0), kOledLook.paper);
}

// Covers two failures: nothing recorded, and a target whose parent directory does not exist. The
// empty scratch directory at the end shows that neither left a file behind or created the missing
// directory.
TEST(Recording, AFailedWriteSaysWhyAndLeavesNothing) {
    Scratch scratch;
    Recording recording;
    std::string why;
    EXPECT_FALSE(recording.write((scratch.path / "empty.gif").string(), {1, 1, 0}, 1, kPlainLook, 0, &why));
    EXPECT_NE(why.find("no frames"), std::string::npos) << why;
    PanelImage picture;
    InstantPanel panel;
    const uint8_t bit[1] = {0};
    panel.start_refresh(bit, 1, 1, kPlainLook);
    panel.picture_at(0, picture);
    recording.add(picture, 0);
    EXPECT_FALSE(recording.write((scratch.path / "no" / "such.gif").string(), {1, 1, 0}, 1, kPlainLook, 10, &why));
    EXPECT_NE(why.find("could not create"), std::string::npos) << why;
    EXPECT_TRUE(fs::is_empty(scratch.path));
}

TEST(InstantPanel, ReportsAChangeOnlyWhenThePictureChanged) {
    InstantPanel panel;
    PanelImage picture;
    // The leftmost pixel is the high bit, so the four pixels are 1010 in a and 0101 in b. Pixel 1
    // is lit only in b, which is why it is the one checked at the end.
    const uint8_t a[1] = {0xA0}, b[1] = {0x50};
    panel.start_refresh(a, 4, 1, kPlainLook);
    EXPECT_TRUE(panel.picture_at(0, picture));
    // The answer is about change since the last picture handed out, so asking again without a new
    // refresh gives false.
    EXPECT_FALSE(panel.picture_at(10, picture));
    panel.start_refresh(a, 4, 1, kPlainLook);
    EXPECT_FALSE(panel.picture_at(0, picture)) << "the same raster again needs no repaint";
    panel.start_refresh(b, 4, 1, kPlainLook);
    EXPECT_TRUE(panel.picture_at(0, picture));
    EXPECT_EQ(picture.pixel(1, 0), kPlainLook.ink);
    EXPECT_FALSE(panel.settling(0));
}

}  // namespace

}  // namespace quorrel
