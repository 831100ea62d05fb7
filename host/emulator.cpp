// The emulator's window and main loop.
#include "host/emulator.h"

#include <SFML/Graphics.hpp>

#include <cstdio>
#include <cstring>
#include <vector>

#include "host/command_line.h"
#include "host/display_check.h"
#include "host/keyboard.h"
#include "headless/default_panel.h"
#include "headless/refresh.h"
#include "host/terminal.h"
#include "renderer/low_level_renderer.h"

namespace {

constexpr sf::Int32 kRefreshPeriodMs = 500;
constexpr long kKeyboardWaitUs = 10000;  // the loop's only pacing

}  // namespace

int run_emulator(const EmulatorOptions& options, const FrameFunction& frame, const EmulatorStorage& storage) {
    std::vector<uint8_t> own_raster(storage.raster ? 0 : kPanelRasterBytes);
    CommandLineBuffer own_line{};
    int32_t own_length = 0;
    int32_t own_count = 0;
    uint8_t* const raster = storage.raster ? storage.raster : own_raster.data();
    const CommandLineRef line{storage.line ? *storage.line : own_line,
                              storage.line_length ? *storage.line_length : own_length};
    int32_t& refresh_count = storage.refresh_count ? *storage.refresh_count : own_count;

    TerminalMode terminal(0);
    if (!display_can_be_opened()) {
        report_missing_display();
        terminal.restore();
        return 1;
    }

    const PanelLook& look = options.look;
    const auto width = static_cast<unsigned>(picture_extent(kPanelWidth, look));
    const auto height = static_cast<unsigned>(picture_extent(kPanelHeight, look));
    sf::RenderWindow window(sf::VideoMode(width, height, 32), "Quorrel", sf::Style::Default, sf::ContextSettings());
    // Zoom and grid are drawn into the staging pixels, so the sprite stays at 1:1.
    std::vector<uint8_t> pixels(rgba_size(kPanelWidth, kPanelHeight, look));
    sf::Texture texture;
    texture.create(width, height);
    texture.setSmooth(false);
    sf::Sprite sprite(texture);
    sprite.setScale(1.f, 1.f);
    LowLevelRenderer renderer(raster, kPanelWidth, kPanelHeight);

    // Until the first refresh the window shows a cleared normal frame (all
    // paper), not whatever a fresh texture happens to hold.
    std::memset(raster, 0, kPanelRasterBytes);
    to_rgba_into(raster, kPanelWidth, kPanelHeight, look, pixels.data());
    texture.update(pixels.data());

    InversionSchedule schedule;
    KeyboardInput keyboard(0);
    std::size_t script_position = 0;
    sf::Clock clock;
    while (window.isOpen()) {
        sf::Event event;
        while (window.pollEvent(event)) {
            if (event.type == sf::Event::Closed) {
                window.close();
            }
        }

        const int byte = script_position < options.scripted_input.size()
                             ? static_cast<unsigned char>(options.scripted_input[script_position++])
                             : keyboard.wait_for_byte(kKeyboardWaitUs);
        if (byte >= 0) {
            line.edit(byte, stdout);
        }

        if (clock.getElapsedTime().asMilliseconds() >= kRefreshPeriodMs) {
            // Restarted first, so composing counts toward the next period.
            clock.restart();
            schedule.count_refresh();
            refresh_count = schedule.cycle_count;
            const FrameInfo info{line.text(), schedule.cycle_count, schedule.invert_display};
            compose_refresh(renderer, raster, frame, info, look, pixels.data());
            texture.update(pixels.data());
        }

        window.clear(sf::Color(0, 0, 0, 255));
        window.draw(sprite, sf::RenderStates::Default);
        window.display();
    }

    terminal.restore();
    return 0;
}
