// What the program keeps for its whole run, handed to the host library: the
// framebuffer, the command line being typed and the refresh count.
#pragma once

#include <cstdint>

#include <quorrel/panel/default_panel.h>
#include <quorrel/host/command_line.h>

// The framebuffer: a packed 400 x 300 raster, zero when the program starts.
extern uint8_t bit_buffer[quorrel::kPanelRasterBytes];
// The command line: NUL-terminated, `command_buffer_index` characters.
extern quorrel::CommandLineBuffer command_buffer;
extern int32_t command_buffer_index;
// Refreshes made so far.
extern int32_t cycle_count;
