// The emulator's window: both ways of driving it share one core that turns
// window and terminal input into events, shows what the panel model gives,
// and presents only when the picture changed or the window asks for it.
#include <quorrel/host/emulator.h>

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>

#include <quorrel/headless/image_files.h>
#include "host/detail/sfml_notes.h"
#include "host/detail/captures.h"
#include "host/detail/display_check.h"
#include "host/detail/keyboard.h"
#include "host/detail/key_mapping.h"
#include "host/detail/refresh_cycle.h"
#include "host/detail/status_overlay.h"
#include "host/detail/terminal.h"
#include "host/detail/window_picture.h"
#include "host/detail/x_display.h"
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

namespace {

constexpr long kPassUs = 10000;  // the frame-function loop's pace when nothing is pending
// Your own loop's pace while it waits: each pass asks the window library
// for events, and 25 wake-ups a second keep an idle emulator well under 1 %
// of a core; terminal bytes still wake it at once.
constexpr long kWaitPassUs = 40000;
constexpr int64_t kSettleRepaintMs = 500;  // present on every pass this long after opening

// The modifiers held besides the key itself, so a modifier's own press and
// release read alike ("key_down shift", "key_up shift").
Modifiers modifiers_of(const sf::Event::KeyEvent& k, Key key) {
    return {k.shift && key != Key::shift, k.control && key != Key::control, k.alt && key != Key::alt,
            k.system && key != Key::system};
}

std::size_t raster_bytes(const PanelDescription& p) {
    return (static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) + 7) / 8;
}

}  // namespace

struct Emulator::Impl {
    PanelDescription panel;
    HostOptions options;
    std::string prefix;
    std::string error;
    bool open = false;

    std::vector<uint8_t> own_raster;
    uint8_t* raster = nullptr;
    CommandLineBuffer own_line{};
    int32_t own_length = 0;
    int32_t own_count = 0;
    CommandLineRef line{own_line, own_length};
    int32_t* count_out = &own_count;
    std::optional<LowLevelRenderer> renderer;

    std::optional<TerminalMode> terminal;
    KeyboardInput keyboard{0};
    std::optional<sf::RenderWindow> window;
    std::optional<sf::Texture> texture;  // a GL resource: made only once a display is known to be there
    std::optional<ExposureWatch> exposure;
    PanelGeometry geometry;
    int32_t zoom = 1;
    std::shared_ptr<PanelModel> model;
    PanelImage panel_picture;   // what the model shows, one pixel per panel pixel
    PanelImage window_picture;  // as the window shows it
    std::vector<uint8_t> shown_raster;
    bool needs_present = true;
    bool record_next = false;
    bool model_asked = false;  // since the refresh began

    std::chrono::steady_clock::time_point opened_at = std::chrono::steady_clock::now();
    RefreshCycle cycle;
    int64_t refresh_started_ms = 0;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> due;                                                // the script's events of this pass
    std::vector<bool> held = std::vector<bool>(sf::Keyboard::KeyCount, false);  // by the window's key code
    std::size_t script_next = 0;
    bool pointer_pressed = false;
    bool loop_reads_terminal = false;  // the frame-function host reads it itself
    PanelPoint pointer_at;

    std::optional<Recording> recording;
    std::string recording_target;

    Impl(const PanelDescription& p, const HostOptions& o, const EmulatorStorage& storage)
        : panel(p),
          options(o),
          prefix(error_prefix(p)),
          line(storage.line && storage.line_length ? CommandLineRef{*storage.line, *storage.line_length}
                                                   : CommandLineRef{own_line, own_length}),
          cycle(p.refresh_period_ms, p.invert_every) {
        if (const std::string problem = panel_problem(panel); !problem.empty()) {
            fail(problem);
            return;
        }
        if (storage.raster == nullptr) own_raster.assign(raster_bytes(panel), 0);
        raster = storage.raster ? storage.raster : own_raster.data();
        if (storage.refresh_count != nullptr) count_out = storage.refresh_count;
        renderer.emplace(raster, panel.width, panel.height);
        model = panel.model ? panel.model : std::make_shared<InstantPanel>();
        geometry = PanelGeometry::of(panel);

        if (options.terminal) terminal.emplace(0);
        if (!display_can_be_opened()) {
            fail(missing_display_reason());
            if (terminal) terminal->restore();
            return;
        }
        end_cleanly_when_the_display_is_lost(prefix);

        const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
        // The status strip is the window's own, below the panel: room is kept for it.
        const int32_t strip_room = options.status_overlay ? kMostOverlayRows : 0;
        const ZoomChoice choice =
            choose_zoom(panel.look.zoom, geometry.shown_width(), geometry.shown_height(),
                        static_cast<int32_t>(desktop.width), static_cast<int32_t>(desktop.height) - strip_room);
        if (!choice.note.empty()) std::fprintf(stderr, "%s: %s\n", prefix.c_str(), choice.note.c_str());
        zoom = choice.zoom;
        const auto width = static_cast<unsigned>(geometry.shown_width() * zoom);
        const auto height =
            static_cast<unsigned>(geometry.shown_height() * zoom + (options.status_overlay ? overlay_rows(zoom) : 0));
        {
            const detail::SfmlNoteFilter quiet;
            window.emplace(sf::VideoMode(width, height, 32), panel.title, sf::Style::Default, sf::ContextSettings());
        }
        exposure.emplace(window->getSystemHandle());
        texture.emplace();
        texture->create(width, height);
        texture->setSmooth(false);
        open = true;
        opened_at = std::chrono::steady_clock::now();
        cycle = RefreshCycle(panel.refresh_period_ms, panel.invert_every, 0);

        // Until the first refresh the window shows a cleared normal frame
        // (all paper), not whatever a fresh texture happens to hold.
        shown_raster.assign(raster_bytes(panel), 0);
        refresh_started_ms = now_ms();
        model->start_blank(panel.width, panel.height, panel.look);
        update_picture();
        if (!options.recording_path.empty()) start_recording(options.recording_path);
    }

    void fail(const std::string& why) {
        error = prefix + ": " + why;
        std::fprintf(stderr, "%s\n", error.c_str());
    }

    int64_t now_ms() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - opened_at)
            .count();
    }

    // The one refresh step: what the panel is asked to show goes to its model.
    void start_picture(const uint8_t* shown) {
        refresh_started_ms = now_ms();
        model->start_refresh(shown, panel.width, panel.height, panel.look);
        record_next = recording.has_value();
        model_asked = false;
        if (const std::string warning = model->warning(prefix); !warning.empty())
            std::fprintf(stderr, "%s\n", warning.c_str());
    }

    // Asks the model once after each refresh, then on every pass while it says
    // its picture is still changing; an idle panel costs nothing here.
    void update_picture() {
        const int64_t now = now_ms();
        if (model_asked && !model->settling(now - refresh_started_ms)) return;
        model_asked = true;
        const bool changed = model->picture_at(now - refresh_started_ms, panel_picture);
        if (changed) {
            compose_window_picture(panel_picture, geometry, zoom, panel.look, window_picture);
            if (options.status_overlay) add_status_strip(window_picture, model->status_line(), zoom);
            texture->update(window_picture.rgba.data());
            needs_present = true;
        }
        if (recording && (changed || record_next)) recording->add(panel_picture, now);
        record_next = false;
    }

    void present_if_needed() {
        if (!open || !(needs_present || now_ms() < kSettleRepaintMs)) return;
        needs_present = false;
        window->clear(sf::Color(0, 0, 0, 255));
        window->draw(sf::Sprite(*texture), sf::RenderStates::Default);
        window->display();
    }

    void take_screenshot(const std::string& path) {
        std::string why;
        if (write_png_file(path, window_picture, &why))
            std::fprintf(stderr, "%s: screenshot written to %s\n", prefix.c_str(), path.c_str());
        else
            std::fprintf(stderr, "%s: could not write the screenshot %s\n", prefix.c_str(),
                         why.substr(std::string("could not write ").size()).c_str());
    }

    std::string capture_name(const char* extension) const {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&seconds, &local);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
        return capture_path(options.capture_folder, panel.title, local, static_cast<int32_t>(ms), extension);
    }

    void start_recording(const std::string& path) {
        recording.emplace();
        recording_target = path;
        recording->add(panel_picture, now_ms());
    }

    void stop_recording() {
        if (!recording) return;
        std::string why;
        const std::size_t frames = recording->frames();
        if (recording->write(recording_target, geometry, zoom, panel.look, now_ms(), &why))
            std::fprintf(stderr, "%s: recording written to %s (%zu frames)\n", prefix.c_str(), recording_target.c_str(),
                         frames);
        else
            std::fprintf(stderr, "%s: could not write the recording %s: %s\n", prefix.c_str(), recording_target.c_str(),
                         why.c_str());
        recording.reset();
    }

    // Whether held keys' auto-repeats are delivered: the frame-function
    // host has always delivered them; a device's own loop, like its
    // buttons, does not unless asked.
    bool delivers_repeats() const { return options.key_repeats.value_or(loop_reads_terminal); }

    // A press of a key already held is the window system's auto-repeat.
    void on_key(const sf::Event::KeyEvent& k, bool down) {
        const Key key = detail::key_of(k.code);
        bool repeat = false;
        if (k.code >= 0 && k.code < sf::Keyboard::KeyCount) {
            const auto code = static_cast<std::size_t>(k.code);
            repeat = down && held[code];
            held[code] = down;
        }
        const Modifiers modifiers = modifiers_of(k, key);
        deliver_key(!down    ? InputEvent::key_up(key, modifiers)
                    : repeat ? InputEvent::key_repeat(key, modifiers)
                             : InputEvent::key_down(key, modifiers));
    }

    // A key event from the window or the script: the capture keys act on a
    // press (once, however long it is held) and are not delivered.
    void deliver_key(const InputEvent& event) {
        const Key key = event.key;
        if (options.capture_keys && (key == Key::f12 || key == Key::f9)) {
            if (event.kind != InputKind::key_down || event.repeat) return;
            if (key == Key::f12) {
                take_screenshot(capture_name("png"));
            } else if (recording) {
                stop_recording();
            } else {
                start_recording(capture_name("gif"));
                std::fprintf(stderr, "%s: recording to %s (F9 again to stop)\n", prefix.c_str(),
                             recording_target.c_str());
            }
            return;
        }
        if (event.repeat && event.kind == InputKind::key_down && !delivers_repeats()) return;
        queue.push_back(event);
    }

    // The picture is stretched over the whole window, whatever its size.
    PicturePoint picture_at(int x, int y) {
        int width = 0, height = 0;
        if (!exposure->size(width, height)) {
            width = static_cast<int>(window->getSize().x);
            height = static_cast<int>(window->getSize().y);
        }
        return {(x + 0.5) * window_picture.width / std::max(1, width),
                (y + 0.5) * window_picture.height / std::max(1, height)};
    }

    // Off the panel (on the status strip below it, or outside the window
    // while a press is held) a point is taken to the nearest panel pixel.
    PanelPoint raster_at(int x, int y) {
        const PicturePoint p = picture_at(x, y);
        return geometry.raster_under(p.x, p.y, zoom);
    }

    // A press or a wheel turn counts only over the panel: the status strip
    // is no part of it.
    bool over_panel(int x, int y) { return on_panel_picture(geometry, zoom, picture_at(x, y)); }

    void pump_window() {
        if (!open) return;
        sf::Event event;
        while (open && window->pollEvent(event)) {
            switch (event.type) {
                case sf::Event::Closed:
                    close();
                    break;
                case sf::Event::LostFocus:
                    // Releases may go to another window meanwhile.
                    held.assign(held.size(), false);
                    break;
                case sf::Event::Resized:
                case sf::Event::GainedFocus:
                    needs_present = true;
                    break;
                case sf::Event::KeyPressed:
                    on_key(event.key, true);
                    break;
                case sf::Event::KeyReleased:
                    on_key(event.key, false);
                    break;
                case sf::Event::MouseButtonPressed:
                    if (event.mouseButton.button == sf::Mouse::Left &&
                        over_panel(event.mouseButton.x, event.mouseButton.y)) {
                        pointer_pressed = true;
                        pointer_at = raster_at(event.mouseButton.x, event.mouseButton.y);
                        queue.push_back(InputEvent::pointer_down(pointer_at.x, pointer_at.y));
                    }
                    break;
                case sf::Event::MouseMoved:
                    if (pointer_pressed) {
                        const PanelPoint p = raster_at(event.mouseMove.x, event.mouseMove.y);
                        if (p != pointer_at) queue.push_back(InputEvent::pointer_move(p.x, p.y));
                        pointer_at = p;
                    }
                    break;
                case sf::Event::MouseButtonReleased:
                    if (event.mouseButton.button == sf::Mouse::Left && pointer_pressed) {
                        pointer_pressed = false;
                        pointer_at = raster_at(event.mouseButton.x, event.mouseButton.y);
                        queue.push_back(InputEvent::pointer_up(pointer_at.x, pointer_at.y));
                    }
                    break;
                case sf::Event::MouseWheelScrolled:
                    if (event.mouseWheelScroll.wheel == sf::Mouse::VerticalWheel &&
                        over_panel(event.mouseWheelScroll.x, event.mouseWheelScroll.y)) {
                        const auto steps = static_cast<int32_t>(std::lround(event.mouseWheelScroll.delta));
                        const PanelPoint p = raster_at(event.mouseWheelScroll.x, event.mouseWheelScroll.y);
                        if (steps != 0) queue.push_back(InputEvent::wheel(steps, p.x, p.y));
                    }
                    break;
                default:
                    break;
            }
        }
        if (open && exposure->exposed()) needs_present = true;
        due.clear();
        script_next = take_due_events(options.script, script_next, now_ms(), due);
        for (InputEvent& scripted : due) {
            if (scripted.kind == InputKind::key_down || scripted.kind == InputKind::key_up)
                deliver_key(scripted);
            else
                queue.push_back(std::move(scripted));
        }
    }

    // One byte of the terminal or the script: an event, and the line edited.
    // Enter prints the line only for the frame-function host, as it always has.
    void apply_byte(int byte, bool print_lines) {
        queue.push_back(InputEvent::byte_typed(byte));
        const bool enter = byte == 10 || byte == 13;
        if (enter) queue.push_back(InputEvent::line_entered(line.text()));
        if (enter && !print_lines) {
            line.buffer[0] = 0;
            line.length = 0;
        } else {
            line.edit(byte, stdout);  // prints only for Enter
        }
    }

    // Every byte that is waiting, without waiting for more.
    void pump_terminal() {
        if (!options.terminal || loop_reads_terminal || keyboard.at_end()) return;
        for (int byte; (byte = keyboard.wait_for_byte(0)) >= 0;) apply_byte(byte, false);
    }

    // The own loop's wait: handles the window every pass until `until_ms`,
    // or until an event is queued when `until_event`.
    void wait_until_ms(int64_t until_ms, bool until_event) {
        for (;;) {
            pump_window();
            pump_terminal();
            if (!open) return;
            update_picture();
            present_if_needed();
            const int64_t left = until_ms - now_ms();
            if (left <= 0 || (until_event && !queue.empty())) return;
            const long wait_us = std::min<long>(kWaitPassUs, static_cast<long>(left) * 1000);
            if (options.terminal && !loop_reads_terminal && !keyboard.at_end()) {
                const int byte = keyboard.wait_for_byte(wait_us);
                if (byte >= 0) apply_byte(byte, false);
            } else {
                sf::sleep(sf::microseconds(wait_us));
            }
        }
    }

    void close() {
        if (!open) return;
        if (!options.screenshot_path.empty()) take_screenshot(options.screenshot_path);
        stop_recording();
        open = false;
        exposure.reset();
        window->close();
        if (terminal) terminal->restore();
    }
};

Emulator::Emulator(const PanelDescription& panel, const HostOptions& options)
    : impl_(std::make_unique<Impl>(panel, options, EmulatorStorage{})) {}

Emulator::~Emulator() { close(); }

bool Emulator::is_open() const { return impl_->open; }
const std::string& Emulator::error() const { return impl_->error; }
const PanelDescription& Emulator::panel() const { return impl_->panel; }
int32_t Emulator::zoom() const { return impl_->zoom; }
uint8_t* Emulator::raster() { return impl_->raster; }
LowLevelRenderer& Emulator::renderer() { return *impl_->renderer; }
int32_t Emulator::refresh_count() const { return impl_->cycle.count(); }
const char* Emulator::command_line() const { return impl_->line.text(); }
void Emulator::close() { impl_->close(); }

std::vector<InputEvent> Emulator::poll(int32_t wait_ms) {
    Impl& e = *impl_;
    if (e.open) e.wait_until_ms(e.now_ms() + std::max(0, wait_ms), true);
    std::vector<InputEvent> events;
    events.swap(e.queue);
    return events;
}

int32_t Emulator::refresh() { return refresh_as(RefreshKind::full, std::nullopt); }
int32_t Emulator::partial_refresh() { return refresh_as(RefreshKind::partial, std::nullopt); }
int32_t Emulator::partial_refresh(const RefreshRegion& region) { return refresh_as(RefreshKind::partial, region); }

int32_t Emulator::refresh_as(RefreshKind kind, std::optional<RefreshRegion> region) {
    Impl& e = *impl_;
    if (!e.open) return 0;
    e.model->next_refresh(kind, region);
    const int32_t number = e.cycle.begin(e.now_ms());
    *e.count_out = number;
    const std::size_t bytes = raster_bytes(e.panel);
    std::memcpy(e.shown_raster.data(), e.raster, bytes);
    if (e.cycle.inverted()) {
        LowLevelRenderer shown(e.shown_raster.data(), e.panel.width, e.panel.height);
        shown.invert_buffer();
    }
    e.start_picture(e.shown_raster.data());
    // now_ms() counts whole milliseconds, so the refresh may have started up
    // to one before refresh_started_ms says: one more keeps the busy time a
    // lower bound.
    const int64_t busy_until =
        std::max(e.now_ms() + e.cycle.busy_for(e.now_ms()), e.refresh_started_ms + e.model->busy_ms()) + 1;
    e.wait_until_ms(busy_until, false);
    return number;
}

int run_emulator(const EmulatorOptions& options, const FrameFunction& frame, const EmulatorStorage& storage) {
    auto core = std::make_unique<Emulator::Impl>(options.panel, options.host, storage);
    Emulator::Impl& e = *core;
    if (!e.open) return 1;
    // This loop reads the terminal itself, one byte per pass with the
    // pass's wait, as the host always has; the script's bytes come first.
    e.loop_reads_terminal = true;
    std::memset(e.raster, 0, raster_bytes(e.panel));
    std::size_t script_position = 0;
    while (e.open) {
        e.pump_window();
        int byte = -1;
        if (script_position < options.scripted_input.size()) {
            byte = static_cast<unsigned char>(options.scripted_input[script_position++]);
        } else if (options.host.terminal) {
            byte = e.keyboard.wait_for_byte(kPassUs);
        } else {
            sf::sleep(sf::microseconds(kPassUs));
        }
        if (byte >= 0) e.apply_byte(byte, true);
        for (const InputEvent& event : e.queue) {
            if (options.on_event) options.on_event(event);
            if (options.keep_running && !options.keep_running(event)) {
                e.close();
                break;
            }
        }
        e.queue.clear();
        if (!e.open) break;

        // A panel still busy with its last refresh (an e-paper flash) holds the next one.
        if (e.cycle.due(e.now_ms()) && e.now_ms() - e.refresh_started_ms >= e.model->busy_ms()) {
            const int32_t number = e.cycle.begin(e.now_ms());
            *e.count_out = number;
            const FrameInfo info{e.line.text(), number, e.cycle.inverted()};
            std::memset(e.raster, 0, raster_bytes(e.panel));
            frame(*e.renderer, info);
            if (info.inverted) e.renderer->invert_buffer();
            e.start_picture(e.raster);
        }
        e.update_picture();
        e.present_if_needed();
    }
    return 0;
}

}  // namespace quorrel
