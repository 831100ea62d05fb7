// Validating a panel description, and the arithmetic of how it is shown.
#include <quorrel/host/panel_description.h>

#include <algorithm>
#include <optional>

namespace quorrel {

namespace {

std::string outside(const char* field, int64_t value, int64_t low, int64_t high, const char* note = "") {
    return std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " +
           std::to_string(high) + note;
}

}  // namespace

PanelDescription device_panel() {
    PanelDescription panel;
    panel.refresh_period_ms = kDeviceRefreshPeriodMs;
    panel.invert_every = 0;
    return panel;
}

// Checks run in a fixed order and the first failure is returned, so a second bad field shows up
// only once the first is corrected. An empty string means the description passed.
std::string panel_problem(const PanelDescription& p) {
    if (p.width < 1 || p.width > kMaxPanelSide) return outside("width", p.width, 1, kMaxPanelSide);
    if (p.height < 1 || p.height > kMaxPanelSide) return outside("height", p.height, 1, kMaxPanelSide);
    if (p.rotation != 0 && p.rotation != 90 && p.rotation != 180 && p.rotation != 270)
        return "rotation " + std::to_string(p.rotation) + " is not 0, 90, 180 or 270";
    if (p.refresh_period_ms < 0 || p.refresh_period_ms > kMaxRefreshPeriodMs)
        return outside("refresh_period_ms", p.refresh_period_ms, 0, kMaxRefreshPeriodMs);
    if (p.invert_every < 0) return "invert_every " + std::to_string(p.invert_every) + " is below 0 (0 is never)";
    if (p.look.zoom < 0 || p.look.zoom > kMaxZoom)
        return outside("look.zoom", p.look.zoom, 0, kMaxZoom, " (0 fits the screen)");
    if (p.title.empty()) return "title is empty";
    // error_prefix can hand the title out as a message prefix, where a line break would split the
    // message.
    if (p.title.find_first_of("\n\r") != std::string::npos) return "title has a line break";
    return {};
}

// The lookup comes first, so an unknown name returns false with the panel untouched. Only the
// three colours are copied; the panel keeps its own zoom and grid setting.
bool choose_look(PanelDescription& panel, std::string_view name) {
    const std::optional<PanelLook> named = find_panel_look(name);
    if (!named) return false;
    panel.look.ink = named->ink;
    panel.look.paper = named->paper;
    panel.look.grid_color = named->grid_color;
    return true;
}

std::string error_prefix(const PanelDescription& panel) {
    return panel.title == PanelDescription{}.title ? "quorrel" : panel.title;
}

ZoomChoice choose_zoom(int32_t requested, int32_t shown_width, int32_t shown_height, int32_t screen_width,
                       int32_t screen_height) {
    // The products are taken in 64 bits because a large requested zoom times a side can pass the
    // 32-bit range.
    const auto fitting = [&](int32_t zoom) {
        return int64_t{shown_width} * zoom <= screen_width && int64_t{shown_height} * zoom <= screen_height;
    };
    // Counts down from the largest zoom and stops at 1 even when that does not fit either. A 200 x
    // 100 picture on a 1000 x 450 screen gets 4: the width would allow 5, but 100 * 5 = 500 rows
    // are too many.
    int32_t fit = kMaxZoom;
    while (fit > 1 && !fitting(fit)) --fit;
    if (requested <= 0) return {fit, {}};
    if (fitting(requested)) return {requested, {}};
    return {fit, "zoom " + std::to_string(requested) + " makes a " + std::to_string(int64_t{shown_width} * requested) +
                     " x " + std::to_string(int64_t{shown_height} * requested) + " window, larger than the " +
                     std::to_string(screen_width) + " x " + std::to_string(screen_height) + " screen: using zoom " +
                     std::to_string(fit)};
}

}  // namespace quorrel
