// The flush path's front: the picture the user draws, in the orientation the
// user sees, and what changed since the last flush.
//
//   FrameBuffers<296, 128> buffers;                       // static storage, no heap
//   Frame frame(buffers, Mounting::rotate_90);            // a 128 x 296 panel turned a quarter
//   Uc8151 panel(transport, uc8151_296x128);
//   panel.init();
//   frame.renderer().draw_string(4, 4, "Hello", 1);       // logical coordinates
//   frame.flush(panel);                                   // turns, converts and sends the dirty region
//
// What changed is found by comparing the raster with a shadow copy of what
// was last flushed, so it is exact whatever drew into the raster (any
// renderer call, copy_from, your own writes): the dirty region is the
// bounding box of the pixels that differ. Comparing reads the whole raster
// once (bytes, not pixels); turning and converting cost only the dirty
// region. Without a shadow (nullptr, to save its RAM) every flush sends the
// whole panel. The first flush after construction or invalidate() is whole.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <quorrel/display/mounting.h>
#include <quorrel/display/region.h>
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel::display {

// What Frame::flush asks of a driver: the native panel size, the rounding of
// a region to what the controller addresses, and sending one rounded region.
template <class D>
concept FlushTarget = requires(D& d, const D& cd, Region r, const NativePixels& px) {
    { cd.width() } -> std::convertible_to<int32_t>;
    { cd.height() } -> std::convertible_to<int32_t>;
    { cd.align(r) } -> std::convertible_to<Region>;
    d.update(px, r);
};

// Storage for a logical width x height frame and its shadow.
template <int32_t Width, int32_t Height>
struct FrameBuffers {
    static_assert(Width > 0 && Height > 0, "a frame has pixels");
    static constexpr int32_t width = Width;
    static constexpr int32_t height = Height;
    static constexpr std::size_t bytes = (static_cast<std::size_t>(Width) * Height + 7) / 8;
    uint8_t raster[bytes] = {};
    uint8_t shadow[bytes] = {};
};

class Frame {
public:
    // `raster` and `shadow` (or nullptr) hold (width * height + 7) / 8 bytes
    // each and outlive the frame; the raster's contents are kept.
    Frame(uint8_t* raster, uint8_t* shadow, Size logical, Mounting mounting)
        : raster_(raster),
          shadow_(shadow),
          logical_(logical),
          mounting_(mounting),
          renderer_(raster, logical.width, logical.height) {}
    template <int32_t W, int32_t H>
    explicit Frame(FrameBuffers<W, H>& buffers, Mounting mounting = Mounting::none)
        : Frame(buffers.raster, buffers.shadow, {W, H}, mounting) {}
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    LowLevelRenderer& renderer() { return renderer_; }
    uint8_t* raster() { return raster_; }
    const uint8_t* raster() const { return raster_; }
    Size logical_size() const { return logical_; }
    Size panel_size() const { return native_size(logical_, mounting_); }
    Mounting mounting() const { return mounting_; }
    NativePixels native() const { return NativePixels(raster_, logical_, mounting_); }

    // A point on the panel's glass (native) in the user's coordinates.
    Point from_panel(Point native_point) const { return to_logical(native_point, logical_, mounting_); }

    // The next flush sends the whole panel (after the panel was cleared or
    // woken with its RAM lost).
    void invalidate() { whole_pending_ = true; }

    // The logical region that changed since the last flush: the bounding box
    // of the differing pixels, the whole frame when there is no shadow or
    // the next flush is whole, empty when nothing changed.
    Region dirty() const {
        const Region whole{0, 0, logical_.width, logical_.height};
        if (shadow_ == nullptr || whole_pending_) return whole;
        return changed_since_shadow();
    }

    // Sends the dirty region (rounded by the driver) and returns the native
    // region sent; empty when nothing changed, or when the driver's panel is
    // not this frame's native size (nothing is sent then).
    template <FlushTarget D>
    Region flush(D& driver) {
        return send(driver, dirty());
    }
    // Sends the whole panel whatever changed.
    template <FlushTarget D>
    Region flush_all(D& driver) {
        return send(driver, {0, 0, logical_.width, logical_.height});
    }

private:
    template <FlushTarget D>
    Region send(D& driver, const Region& logical_region) {
        const Size panel = panel_size();
        if (driver.width() != panel.width || driver.height() != panel.height) return {};
        if (logical_region.empty()) return {};
        const Region native_region = driver.align(to_native(logical_region, logical_, mounting_));
        driver.update(native(), native_region);
        if (shadow_ != nullptr) std::memcpy(shadow_, raster_, byte_count());
        whole_pending_ = false;
        return native_region;
    }

    std::size_t byte_count() const {
        return static_cast<std::size_t>(packed::byte_count(logical_.width, logical_.height));
    }

    Region changed_since_shadow() const {
        const int64_t pixels = int64_t{logical_.width} * logical_.height;
        const std::size_t n = byte_count();
        int32_t x0 = logical_.width, y0 = logical_.height, x1 = -1, y1 = -1;
        for (std::size_t i = 0; i < n; ++i) {
            // Equal stretches are skipped eight bytes at a time.
            if ((i & 7) == 0 && i + 8 <= n && std::memcmp(raster_ + i, shadow_ + i, 8) == 0) {
                i += 7;
                continue;
            }
            const uint8_t diff = static_cast<uint8_t>(raster_[i] ^ shadow_[i]);
            if (diff == 0) continue;
            for (int32_t k = 0; k < 8; ++k) {
                const int64_t bit = static_cast<int64_t>(i) * 8 + k;
                if ((diff & (0x80u >> k)) == 0 || bit >= pixels) continue;  // spare bits are no pixels
                const int32_t x = static_cast<int32_t>(bit % logical_.width);
                const int32_t y = static_cast<int32_t>(bit / logical_.width);
                x0 = x < x0 ? x : x0;
                x1 = x > x1 ? x : x1;
                y0 = y < y0 ? y : y0;
                y1 = y > y1 ? y : y1;
            }
        }
        if (x1 < 0) return {};
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    uint8_t* raster_;
    uint8_t* shadow_;
    Size logical_;
    Mounting mounting_;
    LowLevelRenderer renderer_;
    bool whole_pending_ = true;
};

}  // namespace quorrel::display
