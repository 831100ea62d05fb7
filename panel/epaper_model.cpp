// The e-paper panel model: targets, residues and the flash.
#include <quorrel/panel/epaper_model.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include <quorrel/renderer/packed_layout.h>

namespace quorrel {

// Models what an e-paper panel shows: one target bit per pixel, and a residue byte per pixel for
// the ghost that partial refreshes leave. A full refresh saves the old levels for its flash, takes
// the new raster and clears the residues; a partial one drives only pixels that change and adds to
// theirs. Both record their kind, duration and window, which the queries read afterwards. The
// model keeps no clock: callers pass the time elapsed since the last refresh. Levels run from 0
// for paper to 255 for ink.
const char* refresh_kind_name(RefreshKind kind) { return kind == RefreshKind::full ? "full" : "partial"; }

const char* flash_phase_name(FlashPhase phase) {
    switch (phase) {
        case FlashPhase::inverse_old:
            return "inverse of the old image";
        case FlashPhase::all_ink:
            return "all ink";
        case FlashPhase::all_paper:
            return "all paper";
        case FlashPhase::new_image:
            return "new image";
    }
    return "";
}

// Clips the region to the panel, then widens it sideways to whole groups of eight pixels. On a
// panel 200 wide, x 10 and width 5 become x 8 and width 8. The sums are 64-bit so that a region
// near the int32 limit cannot overflow, and a negative width or height counts as 0.
RefreshRegion partial_window(const RefreshRegion& region, int32_t width, int32_t height) {
    const int64_t x0 = std::max<int64_t>(0, region.x);
    const int64_t y0 = std::max<int64_t>(0, region.y);
    const int64_t x1 = std::min<int64_t>(width, int64_t{region.x} + std::max<int32_t>(0, region.width));
    const int64_t y1 = std::min<int64_t>(height, int64_t{region.y} + std::max<int32_t>(0, region.height));
    if (x1 <= x0 || y1 <= y0) return RefreshRegion{};
    const int64_t left = x0 / 8 * 8;
    // The panel's width need not be a multiple of 8: at 122 wide, a region reaching the edge ends
    // at 122, not 128.
    const int64_t right = std::min<int64_t>(width, (x1 + 7) / 8 * 8);
    return RefreshRegion{static_cast<int32_t>(left), static_cast<int32_t>(y0), static_cast<int32_t>(right - left),
                         static_cast<int32_t>(y1 - y0)};
}

EpaperPanel::EpaperPanel(int32_t width, int32_t height, const EpaperParameters& p)
    : width_(width), height_(height), params_(p) {
    // Must come before the sizes below, where a negative side would turn into a huge unsigned
    // count.
    if (width <= 0 || height <= 0) throw std::invalid_argument("an e-paper panel needs a positive width and height");
    params_.full_refresh_ms = std::max<int32_t>(0, params_.full_refresh_ms);
    params_.partial_refresh_ms = std::max<int32_t>(0, params_.partial_refresh_ms);
    // Kept within a byte, since residues are stored in uint8_t and capped at this limit.
    params_.ghost_limit = std::clamp(params_.ghost_limit, 0, 255);
    params_.ghost_step = std::clamp(params_.ghost_step, 0, 255);
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    target_.assign(static_cast<std::size_t>(packed::byte_count(width, height)), 0);
    residue_.assign(pixels, 0);
    before_.assign(pixels, 0);
    last_window_ = RefreshRegion{0, 0, width, height};
}

int32_t EpaperPanel::full_refresh(const uint8_t* raster) {
    // Has to run first: it reads the target and residues that the next two lines replace. The
    // flash then starts from the old image with its ghosts.
    settled_levels(before_.data());
    std::memcpy(target_.data(), raster, target_.size());
    std::fill(residue_.begin(), residue_.end(), uint8_t{0});
    last_kind_ = RefreshKind::full;
    last_busy_ms_ = params_.full_refresh_ms;
    last_window_ = RefreshRegion{0, 0, width_, height_};
    partials_since_full_ = 0;
    return last_busy_ms_;
}

int32_t EpaperPanel::partial_refresh(const uint8_t* raster) {
    return partial_refresh(raster, RefreshRegion{0, 0, width_, height_});
}

// Row by row through the window; a whole raster byte inside the window that
// equals the panel's is skipped at once, so an update that changes a few
// digits costs little more than the comparison.
int32_t EpaperPanel::partial_refresh(const uint8_t* raster, const RefreshRegion& region) {
    const RefreshRegion w = partial_window(region, width_, height_);
    const auto step = params_.ghost_step;
    const auto limit = params_.ghost_limit;
    uint8_t* target = target_.data();
    uint8_t* residue = residue_.data();
    const auto drive = [&](int64_t i) {
        const bool now = packed::get_bit(raster, i);
        // A pixel already at its target is not driven and gains no residue.
        if (now == packed::get_bit(target, i)) return;
        packed::set_bit(target, i, now);
        uint8_t& r = residue[static_cast<std::size_t>(i)];
        // With step 12 and limit 40, successive flips leave 12, 24, 36, then 40 from there on.
        r = static_cast<uint8_t>(std::min<int32_t>(limit, r + step));
    };
    for (int32_t y = w.y; y < w.y + w.height; ++y) {
        // Rows follow one another without padding, and the same index serves the bits and the
        // residues. At width 122, row 1 starts at bit 122, two bits into byte 15, so six pixels go
        // singly before whole bytes begin.
        int64_t i = packed::bit_index(w.x, y, width_);
        const int64_t end = i + w.width;
        while (i < end) {
            if ((i & 7) != 0 || end - i < 8) {
                drive(i++);
                continue;
            }
            const std::size_t b = packed::byte_of(i);
            if (raster[b] != target[b])
                for (int64_t k = 0; k < 8; ++k) drive(i + k);
            i += 8;
        }
    }
    last_kind_ = RefreshKind::partial;
    last_busy_ms_ = params_.partial_refresh_ms;
    last_window_ = w;
    // Counts every call, even one whose window is empty or whose raster changes nothing.
    ++partials_since_full_;
    return last_busy_ms_;
}

int32_t EpaperPanel::phase_ms() const { return params_.full_refresh_ms / 4; }

FlashPhase EpaperPanel::phase_at(int32_t elapsed_ms) const {
    if (last_kind_ == RefreshKind::partial || elapsed_ms >= last_busy_ms_) return FlashPhase::new_image;
    const int32_t q = phase_ms();
    if (q == 0) return FlashPhase::new_image;  // too short to show its phases
    // At 2003 ms a phase lasts 500, so 2002 / 500 gives 4 and is held at 3: the last phase takes
    // the remainder. The cast relies on the enumerators being numbered 0 to 3 in flash order.
    const int32_t n = std::clamp(elapsed_ms / q, 0, 3);
    return static_cast<FlashPhase>(n);
}

// The moments at which phase_at moves on, so a caller need redraw only then: 0, 500, 1000 and 1500
// for a full refresh of 2000 ms. A partial one changes once, at 0.
std::vector<int32_t> EpaperPanel::change_times() const {
    const int32_t q = phase_ms();
    if (last_kind_ == RefreshKind::partial || q == 0) return {0};
    return {0, q, 2 * q, 3 * q};
}

namespace {

// For each raster byte, eight bytes of 0xFF where its pixel is on: XORed with
// eight residues they give eight shown levels at once.
struct FlipMasks {
    std::array<uint64_t, 256> of{};
    FlipMasks() {
        for (unsigned byte = 0; byte < 256; ++byte) {
            const auto b = static_cast<uint8_t>(byte);
            uint8_t eight[8];
            for (int64_t k = 0; k < 8; ++k) eight[k] = packed::get_bit(&b, k) ? 0xFF : 0;
            // Copied as bytes, as the residues are in settled_levels, so mask byte k meets pixel k
            // whatever the machine's byte order.
            std::memcpy(&of[byte], eight, 8);
        }
    }
};
const FlipMasks kFlipMasks;

}  // namespace

// Shown level = residue for an off pixel, 255 - residue for an on one; for a
// byte, 255 - r is r ^ 0xFF. Local pointers, so that the compiler need not
// fear that writing `out` moves the vectors.
void EpaperPanel::settled_levels(uint8_t* out) const {
    const std::size_t pixels = residue_.size();
    const std::size_t whole = pixels / 8;
    const uint8_t* r = residue_.data();
    const uint8_t* bits = target_.data();
    for (std::size_t b = 0; b < whole; ++b) {
        uint64_t eight;
        // memcpy allows any alignment and breaks no aliasing rule.
        std::memcpy(&eight, r + b * 8, 8);
        eight ^= kFlipMasks.of[bits[b]];
        std::memcpy(out + b * 8, &eight, 8);
    }
    // The pixels that fill no whole byte: of 20, the last 4.
    for (std::size_t i = whole * 8; i < pixels; ++i)
        out[i] = static_cast<uint8_t>(r[i] ^ (packed::get_bit(bits, static_cast<int64_t>(i)) ? 0xFF : 0));
}

// `out` needs room for one byte per pixel. The old image comes from before_, which only a full
// refresh updates; phase_at never picks its phase after a partial one.
void EpaperPanel::shown_levels(int32_t elapsed_ms, uint8_t* out) const {
    const std::size_t pixels = residue_.size();
    switch (phase_at(elapsed_ms)) {
        case FlashPhase::inverse_old: {
            const uint8_t* before = before_.data();
            for (std::size_t i = 0; i < pixels; ++i) out[i] = static_cast<uint8_t>(before[i] ^ 0xFF);
            return;
        }
        case FlashPhase::all_ink:
            std::memset(out, 0xFF, pixels);
            return;
        case FlashPhase::all_paper:
            std::memset(out, 0x00, pixels);
            return;
        case FlashPhase::new_image:
            settled_levels(out);
            return;
    }
}

std::vector<uint8_t> EpaperPanel::shown_levels(int32_t elapsed_ms) const {
    std::vector<uint8_t> out(residue_.size());
    shown_levels(elapsed_ms, out.data());
    return out;
}

bool EpaperPanel::warning_due() const {
    return last_kind_ == RefreshKind::partial && params_.warn_after_partials > 0 &&
           partials_since_full_ == params_.warn_after_partials + 1;
}

// Only builds the text; whether it is due is for warning_due to say.
std::string EpaperPanel::ghost_warning(const std::string& prefix) const {
    return (prefix.empty() ? "" : prefix + ": ") + std::to_string(partials_since_full_) +
           " partial refreshes since the last full one (warning after " + std::to_string(params_.warn_after_partials) +
           "); ghosts are building up, do a full refresh";
}

}  // namespace quorrel
