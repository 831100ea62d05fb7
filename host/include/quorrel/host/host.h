// Everything the host library offers, in one include: the emulator's window
// and its panel description, the input events it delivers, the terminal's
// command line, the panel models that pace the picture and the window as an
// emulated controller's screen.
#pragma once

#include <quorrel/host/command_line.h>
#include <quorrel/host/controller_window.h>
#include <quorrel/host/emulator.h>
#include <quorrel/host/epaper_panel_model.h>
#include <quorrel/host/input_event.h>
#include <quorrel/host/panel_description.h>
#include <quorrel/host/panel_model.h>
