// The display emulator: a 400 x 300 window that shows a caller's frames at a
// slow panel's pace, with a command line typed in the terminal.
#pragma once

#include <cstdint>
#include <string>

#include "headless/frame_info.h"
#include "headless/panel_look.h"
#include "host/command_line.h"

// Settings of the emulator. Every default gives the plain host: one screen
// pixel per panel pixel, white ink on black, no grid, keys from the terminal.
struct EmulatorOptions {
    PanelLook look;  // zoom, ink and paper colours, pixel grid; as in the headless pictures
    // Bytes applied to the command line as if typed, one per pass and without
    // the keyboard wait, before the terminal is read.
    std::string scripted_input;
};

// Where an emulator keeps what lives as long as it runs. Every pointer left
// null is replaced by storage of the emulator's own, so two emulators share
// nothing; the program hands in its globals instead.
struct EmulatorStorage {
    uint8_t* raster = nullptr;             // 15000 bytes: the packed 400 x 300 raster
    CommandLineBuffer* line = nullptr;     // the command line, NUL-terminated
    int32_t* line_length = nullptr;        // its length in characters
    int32_t* refresh_count = nullptr;      // refreshes made so far
};

// Runs until the window is closed, then returns 0; returns 1 when no display
// can be opened. Every 500 ms (a refresh) the raster is zeroed, `frame` draws
// it, the host inverts it during inverted periods (refreshes 8-15, 24-31, ...)
// and shows it. Enter in the terminal prints "Command entered: <line>\n".
int run_emulator(const EmulatorOptions& options, const FrameFunction& frame, const EmulatorStorage& storage = {});
