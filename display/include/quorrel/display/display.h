// Everything the display library offers, in one include: the frame and its
// dirty region, mountings, the controllers' memory layouts, the drivers and
// their transports, and the emulated controllers that take the same bytes.
#pragma once

#include <quorrel/display/emulated_page_oled.h>
#include <quorrel/display/emulated_picture.h>
#include <quorrel/display/emulated_sharp_memory_lcd.h>
#include <quorrel/display/emulated_ssd0323.h>
#include <quorrel/display/emulated_ssd1680.h>
#include <quorrel/display/frame.h>
#include <quorrel/display/layouts.h>
#include <quorrel/display/mounting.h>
#include <quorrel/display/recording_transport.h>
#include <quorrel/display/region.h>
#include <quorrel/display/sh1106.h>
#include <quorrel/display/sharp_memory_lcd.h>
#include <quorrel/display/ssd0303.h>
#include <quorrel/display/ssd0323.h>
#include <quorrel/display/ssd1306.h>
#include <quorrel/display/ssd1680.h>
#include <quorrel/display/st7565.h>
#include <quorrel/display/transport.h>
#include <quorrel/display/uc8151.h>
#include <quorrel/display/uc8176.h>
#include <quorrel/display/unknown_commands.h>
