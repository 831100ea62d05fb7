// The display emulator: a 400 x 300 window that shows a caller's frames at a
// slow panel's pace, with a command line typed in the terminal.
#pragma once

#include <string>

#include "app/frame_info.h"
#include "app/panel_look.h"

// Settings of the emulator. Every default gives the plain host: one screen
// pixel per panel pixel, white ink on black, no grid, keys from the terminal.
struct EmulatorOptions {
    PanelLook look;  // zoom, ink and paper colours, pixel grid; as in the headless pictures
    // Bytes applied to the command line as if typed, one per pass and without
    // the keyboard wait, before the terminal is read.
    std::string scripted_input;
};

// Runs until the window is closed, then returns 0; returns 1 when no display
// can be opened. Every 500 ms (a refresh) the raster is zeroed, `frame` draws
// it, the host inverts it during inverted periods (refreshes 8-15, 24-31, ...)
// and shows it. Enter in the terminal prints "Command entered: <line>\n".
int run_emulator(const EmulatorOptions& options, const FrameFunction& frame);
