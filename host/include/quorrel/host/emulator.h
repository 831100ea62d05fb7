// The display emulator: a window that shows a panel's raster at the panel's
// pace, with device input from the window and a command line typed in the
// terminal. Two ways to drive it:
//   - run_emulator(): the host calls your frame function on its schedule;
//   - Emulator: your own loop draws, refreshes, waits and reads input, as
//     firmware does with a panel driver.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <quorrel/headless/epaper_model.h>
#include <quorrel/headless/frame_info.h>
#include <quorrel/headless/panel_look.h>
#include <quorrel/host/command_line.h>
#include <quorrel/host/input_event.h>
#include <quorrel/host/panel_description.h>

namespace quorrel {

class LowLevelRenderer;
struct EmulatorOptions;
struct EmulatorStorage;

// What the host does besides showing the panel. The defaults suit your own
// loop; the frame-function host leaves the capture keys off (see below).
struct HostOptions {
    std::vector<TimedEvent> script;  // delivered at their times, sorted, as if from the window or terminal
    bool capture_keys = true;        // F12: screenshot; F9: start or stop a recording (neither is delivered)
    std::string capture_folder;      // where F12 and F9 files go; empty: the current folder
    std::string screenshot_path;     // when set, what the window shows is written here when it closes
    std::string recording_path;      // when set, every refresh is recorded from the start and written here at close
    bool terminal = true;            // standard input is the command line (keystroke mode on a terminal)
    // A strip of the window's own below the panel (the window is 10 rows
    // taller, 20 from zoom 3) with a line about the last refresh (kind, busy
    // time, partial refreshes since the last full one), from the panel model;
    // an instant panel's strip stays empty. Presses and wheel turns on the
    // strip are ignored.
    bool status_overlay = false;
    // Whether a held key's auto-repeats arrive, as key_down events with
    // repeat set. Unset: your own loop (Emulator) leaves them out, so a held
    // key is one key_down and one key_up, as a device button is; the
    // frame-function host delivers them, as it always has. Either way the
    // capture keys act once per press.
    std::optional<bool> key_repeats;
};

// Your own loop:
//
//   PanelDescription panel = device_panel();  // then its size, title, look, ...
//   Emulator emulator(panel);
//   if (!emulator.is_open()) return 1;  // the reason is on standard error
//   while (emulator.is_open()) {
//       for (const InputEvent& e : emulator.poll()) { ... }
//       draw(emulator.renderer());
//       emulator.refresh();  // shows it, then blocks for the refresh period
//   }
class Emulator {
public:
    // Refuses a description that panel_problem() objects to, and a missing
    // display: is_open() is then false from the start and error() holds the
    // one line printed on standard error ("<title>: ...").
    // Without a description, device_panel(): no inversion, a 16 ms refresh.
    explicit Emulator(const PanelDescription& panel = device_panel(), const HostOptions& options = {});
    ~Emulator();
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    bool is_open() const;
    const std::string& error() const;
    const PanelDescription& panel() const;
    int32_t zoom() const;  // the window's zoom, after fitting the screen

    // The packed raster (layout as the renderer's, width x height), zero at
    // first, and a renderer bound to it. Nothing clears it but you.
    uint8_t* raster();
    LowLevelRenderer& renderer();

    // The input since the last call, after waiting up to `wait_ms` for some
    // to arrive. Also keeps the window alive: call it in every loop.
    std::vector<InputEvent> poll(int32_t wait_ms = 0);

    // Shows the raster as it is now (inverted on the inversion schedule; the
    // raster itself is left as it is), then returns after the refresh period
    // or the panel model's busy time, whichever is longer, as a panel's busy
    // line would, still handling the window meanwhile (an e-paper panel's
    // flash plays meanwhile). Returns the refresh's number, 1 at the first;
    // 0 once closed. On an e-paper panel (host/epaper_panel_model.h) this is
    // a full refresh.
    int32_t refresh();
    // A partial refresh of the whole panel or of a region (rounded outward to
    // byte columns, as controllers do); on an instant panel the same as refresh().
    int32_t partial_refresh();
    int32_t partial_refresh(const RefreshRegion& region);
    int32_t refresh_count() const;

    // The terminal's command line as it is being typed.
    const char* command_line() const;

    // Writes the captures asked for at start, closes the window and puts
    // the terminal back. Also done by the destructor and by the window's
    // close button.
    void close();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int32_t refresh_as(RefreshKind kind, std::optional<RefreshRegion> region);
    friend int run_emulator(const EmulatorOptions&, const FrameFunction&, const EmulatorStorage&);
};

// Settings of the frame-function host. Every default gives the plain host:
// the program's panel, keys from the terminal, window keys ignored.
struct EmulatorOptions {
    PanelDescription panel;  // size, mounting, pace, title, look (zoom, ink and paper colours, grid)
    // Bytes applied to the command line as if typed, one per pass and without
    // the keyboard wait, before the terminal is read.
    std::string scripted_input;
    // Told of every input event (keys, pointer, wheel, typed bytes and
    // lines); null leaves window input ignored, as the quorrel program does.
    std::function<void(const InputEvent&)> on_event;
    // Told of every input event too, after on_event; returning false closes
    // the window, as its close button does, and run_emulator returns 0 (the
    // captures asked for are written). Null: only the window closes it.
    std::function<bool(const InputEvent&)> keep_running;
    HostOptions host = without_capture_keys();

    static HostOptions without_capture_keys() {
        HostOptions h;
        h.capture_keys = false;
        return h;
    }
};

// Where an emulator keeps what lives as long as it runs. Every pointer left
// null is replaced by storage of the emulator's own, so two emulators share
// nothing; the program hands in its globals instead.
struct EmulatorStorage {
    uint8_t* raster = nullptr;          // (width * height + 7) / 8 bytes: 15000 for the default panel
    CommandLineBuffer* line = nullptr;  // the command line, NUL-terminated
    int32_t* line_length = nullptr;     // its length in characters
    int32_t* refresh_count = nullptr;   // refreshes made so far
};

// Runs until the window is closed, then returns 0; returns 1 when the panel
// description is refused or no display can be opened. Every refresh period
// (500 ms by default) the raster is zeroed, `frame` draws it, the host
// inverts it during inverted periods (refreshes 8-15, 24-31, ... by default)
// and shows it. Enter in the terminal prints "Command entered: <line>\n".
int run_emulator(const EmulatorOptions& options, const FrameFunction& frame, const EmulatorStorage& storage = {});

}  // namespace quorrel
