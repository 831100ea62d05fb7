// An e-paper panel in a real window: a partial refresh leaves its ghost, a
// full refresh plays its phases in order and ends on exactly the clean image,
// refresh() blocks for at least the busy time, the status strip sits below
// the panel (which the pointer still maps to alone), and too many partials
// warn once on standard error.
#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <quorrel/headless/frames.h>
#include <quorrel/panel/grey_image.h>
#include "host/detail/status_overlay.h"
#include "tests/e2e/program_fixture.h"
#include "tests/e2e/x_input.h"

using namespace quorrel;

namespace e2e {
namespace {

constexpr int kW = 96 * 2, kH = 48 * 2;  // zoom 2
constexpr PanelLook kLook{2, kEpaperLook.ink, kEpaperLook.paper, false, 0};

class EpaperWindow : public ProgramTest {
protected:
    std::unique_ptr<RunningProgram> start(const std::vector<std::string>& args, bool output_to_pipe = false) {
        LaunchOptions options;
        options.display = display.name();
        options.arguments = args;
        options.stdout_to_pipe = output_to_pipe;
        auto program = std::make_unique<RunningProgram>(QUORREL_EPAPER_HOST_PATH, options);
        EXPECT_TRUE(program->ok());
        return program;
    }
};

// The colour of one level in the window, and a sample point's level by colour.
uint32_t colour(uint8_t level) { return blend_level(level, kLook); }
uint32_t at(const std::vector<uint8_t>& rgba, int x, int y) {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4];
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           p[3];
}

// What three sample points (in A only, in B only, in neither; window pixels)
// show, named by the state they belong to.
std::string state_of(const std::vector<uint8_t>& rgba) {
    const uint32_t a = at(rgba, 2 * 20, 2 * 20), b = at(rgba, 2 * 70, 2 * 20), none = at(rgba, 2 * 50, 2 * 44);
    struct Named {
        const char* name;
        uint8_t a, b, none;
    };
    // A partial refresh from clean paper leaves A at 255 - 20; the flash's
    // first phase is the inverse of that picture.
    const Named states[] = {{"ghosted A", 235, 0, 0},
                            {"inverse", 20, 255, 255},
                            {"ink", 255, 255, 255},
                            {"paper", 0, 0, 0},
                            {"clean B", 0, 255, 0}};
    for (const Named& s : states)
        if (a == colour(s.a) && b == colour(s.b) && none == colour(s.none)) return s.name;
    return "other";
}

std::vector<uint8_t> clean_b() {
    PackedRaster r(96, 48);
    for (int32_t y = 8; y < 40; ++y)
        for (int32_t x = 56; x < 88; ++x) r.set(x, y, true);
    return grey_to_rgba(clean_levels(r), kLook).rgba;
}

// The lines of standard error that are the program's own (the window
// system's libraries may add notes of their own).
std::string own_lines(const std::string& errors) {
    std::string own;
    for (std::size_t start = 0; start < errors.size();) {
        const std::size_t end = std::min(errors.find('\n', start), errors.size());
        if (errors.compare(start, 11, "epaper-e2e:") == 0) own += errors.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return own;
}

long long blocked_ms(const std::string& output, const std::string& what) {
    const std::size_t at_text = output.find(what + " blocked ");
    if (at_text == std::string::npos) return -1;
    return std::stoll(output.substr(at_text + what.size() + 9));
}

TEST_F(EpaperWindow, FlashPlaysItsPhasesInOrderThenShowsExactlyTheCleanImage) {
    auto program = start({});
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    const XWindow window = find_window(display.connection(), "epaper-e2e", 10s);
    ASSERT_NE(window, 0u);
    // Before its first refresh the panel is clean paper, and does not flash.
    const PanelImage paper = grey_to_rgba(GreyImage(96, 48, 0), kLook);
    EXPECT_TRUE(WindowShows(display.connection(), window, paper.rgba, 5s, kW, kH));
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(capture_window(display.connection(), window, kW, kH), paper.rgba);
    program->type("g");
    std::vector<std::string> seen;
    std::vector<uint8_t> last;
    const bool done = wait_until(
        [&] {
            last = capture_window(display.connection(), window, kW, kH);
            if (last.size() != size_t{kW} * kH * 4) return false;
            const std::string s = state_of(last);
            if (seen.empty() || seen.back() != s) seen.push_back(s);
            return program->wait_for_output("full blocked", 0ms) && last == clean_b();
        },
        10s, 5ms);
    std::string order;
    for (const std::string& s : seen) order += s + ", ";
    ASSERT_TRUE(done) << "seen: " << order;
    // Phases are 500 ms each, so every one is captured; the window shows
    // paper until the first refresh.
    std::vector<std::string> expected{"ghosted A", "inverse", "ink", "paper", "clean B"};
    if (!seen.empty() && seen.front() == "paper") seen.erase(seen.begin());
    EXPECT_EQ(seen, expected) << "seen: " << order;

    // Lower bounds only: the busy line stays high at least that long.
    EXPECT_GE(blocked_ms(program->output(), "partial 1"), 400) << program->output();
    EXPECT_GE(blocked_ms(program->output(), "full"), 2000) << program->output();
    EXPECT_EQ(own_lines(program->error_output()), "") << "no warning after a single partial";
}

// The panel's picture with the status strip below it, as the window shows it.
std::vector<uint8_t> with_strip(std::vector<uint8_t> panel, const std::string& status) {
    PanelImage picture{kW, kH, std::move(panel)};
    add_status_strip(picture, status, 2);
    return picture.rgba;
}

TEST_F(EpaperWindow, StatusStripSitsBelowThePanelWhichAloneTakesThePointer) {
    auto program = start({"--overlay"}, true);
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    const XWindow window = find_window(display.connection(), "epaper-e2e", 10s);
    ASSERT_NE(window, 0u);
    const int strip = overlay_rows(2), height = kH + strip;
    int shown_width = 0, shown_height = 0;
    ASSERT_TRUE(window_size(display.connection(), window, shown_width, shown_height));
    EXPECT_EQ(shown_width, kW);
    EXPECT_EQ(shown_height, height) << "the strip adds rows of its own";
    const std::vector<uint8_t> paper = grey_to_rgba(GreyImage(96, 48, 0), kLook).rgba;
    // Before the first refresh the model's line tells of none yet.
    EXPECT_TRUE(WindowShows(display.connection(), window, with_strip(paper, "full refresh 0 ms"), 5s, kW, height));

    program->type("g");
    ASSERT_TRUE(program->wait_for_output("full blocked", 10s)) << program->output();
    // Every panel row, the bottom ones included, then the line in the strip.
    EXPECT_TRUE(
        WindowShows(display.connection(), window, with_strip(clean_b(), "full refresh 2000 ms"), 5s, kW, height));
    const std::vector<uint8_t> shown = capture_window(display.connection(), window, kW, height);
    ASSERT_EQ(shown.size(), size_t{kW} * static_cast<size_t>(height) * 4);
    int amber = 0;
    for (int y = kH; y < height; ++y)
        for (int x = 0; x < kW; ++x) amber += at(shown, x, y) == kOverlayText;
    EXPECT_GT(amber, 50) << "the status text";

    // A click and a wheel turn on the strip are not the panel's; the bottom
    // row still is, and a press dragged down onto the strip stays on it.
    move_pointer_to(display.connection(), window, 20, kH + strip / 2);
    click(display.connection(), 1);
    click(display.connection(), 4);
    move_pointer_to(display.connection(), window, 61, kH - 1);  // panel (30, 47)
    click(display.connection(), 1);
    move_pointer_to(display.connection(), window, 10, 90);  // panel (5, 45)
    pointer_button(display.connection(), 1, true);
    move_pointer_to(display.connection(), window, 10, kH + 5);
    pointer_button(display.connection(), 1, false);
    const std::string expected =
        "event pointer_down 30 47\n"
        "event pointer_up 30 47\n"
        "event pointer_down 5 45\n"
        "event pointer_move 5 47\n"
        "event pointer_up 5 47\n";
    ASSERT_TRUE(program->wait_for_output(expected, 5s)) << program->output();
    const std::string output = program->output();
    EXPECT_EQ(output.substr(output.find('\n', output.find("full blocked")) + 1), expected) << "nothing from the strip";
}

TEST_F(EpaperWindow, TooManyPartialsWarnOnceOnStandardError) {
    auto program = start({"--partials", "4", "--warn-after", "2"});
    ASSERT_TRUE(program->wait_for_keystroke_mode(5s));
    ASSERT_NE(find_window(display.connection(), "epaper-e2e", 10s), 0u);
    program->type("g");
    ASSERT_TRUE(program->wait_for_output("full blocked", 15s)) << program->output();
    EXPECT_EQ(own_lines(program->error_output()),
              "epaper-e2e: 3 partial refreshes since the last full one (warning after 2); ghosts are building up, "
              "do a full refresh\n");
}

}  // namespace
}  // namespace e2e
