// The demo frame's four calls.
#include "app/demo_frame.h"

#include <quorrel/assets/girl_at_desk.h>
#include <quorrel/fonts/fonts.h>
#include <quorrel/headless/frames.h>
#include <quorrel/renderer/low_level_renderer.h>

using namespace quorrel;

// Neither call clears a pixel, so the picture never erases the text.
void compose_demo_frame(LowLevelRenderer& renderer, const char* command_line) {
    renderer.set_font(font_SUPERDIG);
    renderer.draw_string_scaled(10, 270, command_line, 1, 1);
    renderer.set_text_color(true);
    renderer.draw_bitmap(girl_at_desk, 0, 0, kGirlAtDeskWidth, kGirlAtDeskHeight, true);
}

PackedRaster render_demo_frame(int32_t refresh_number, const char* command_line) {
    return render_frame([](LowLevelRenderer& r, const FrameInfo& info) { compose_demo_frame(r, info.command_line); },
                        refresh_number, command_line);
}
