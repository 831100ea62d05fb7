// Hostile calls against LowLevelRenderer. The input picks a small raster of
// any size (zero, negative and odd sizes included) in a fenced block, its
// first contents, and then a sequence of calls to every public method with
// arguments from the whole int32 range wherever they cost no work (see
// renderer_calls.cpp). After every call:
//   - no sanitizer report, and the fences around the raster, the bitmap,
//     the text and the vertices are intact;
//   - only pixels of the raster changed, only inside an active clip
//     rectangle, only to the call's colour (text and bitmaps: the text
//     colour), and set_pixel changed at most its own pixel;
//   - clear_buffer and invert_buffer covered exactly the raster's bytes;
//   - the state reads back as it was set;
//   - the raster equals that of the straightforward reference renderer
//     given the same calls.
// Any failure prints the raster size and the calls so far, then aborts.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <quorrel/fonts/fonts.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/guarded_block.h"
#include "tests/fuzz/renderer_calls.h"
#include "tests/support/reference/reference_renderer.h"
#include <quorrel/renderer/packed_layout.h>

using namespace quorrel;

namespace {

constexpr int kMaxCalls = 128;

// Extra coverage for libFuzzer: per method, how many pixels a call changed
// (0, 1, 2-3, 4-7, ... 64 and more), with clipping off and on. Code coverage
// cannot tell a shape drawn on the raster from one drawn beside it, and only
// the first can show a wrong pixel.
constexpr int kBuckets = 8;
__attribute__((used, section("__libfuzzer_extra_counters")))
uint8_t pixel_counters[static_cast<int>(Op::count)][2][kBuckets];

void count_pixels(Op op, bool clipping, int changed) {
    int bucket = 0;
    while (changed > 0 && bucket < kBuckets - 1) {
        ++bucket;
        changed >>= 1;
    }
    uint8_t& counter = pixel_counters[static_cast<int>(op)][clipping ? 1 : 0][bucket];
    if (counter < 255) ++counter;
}
constexpr int32_t kMaxSide = 72;

struct Size {
    int32_t w, h;
};

// Mostly tiny and odd sizes; sometimes one side at or below 0 with the other
// anything at all, which must give a raster with no bytes.
Size read_size(FuzzInput& in) {
    Size s{in.in(-2, kMaxSide), in.in(-2, kMaxSide)};
    switch (in.byte() % 8) {
        case 0:
            s = {in.non_positive(), in.any()};
            break;
        case 1:
            s = {in.any(), in.non_positive()};
            break;
        default:
            break;
    }
    return s;
}

std::size_t byte_count(Size s) {
    if (s.w <= 0 || s.h <= 0) return 0;
    return (std::size_t(s.w) * std::size_t(s.h) + 7) / 8;
}

// What the renderer's state must read back as.
struct Model {
    const ColumnFont* font = &font_acme_5_outlines;
    bool text_color = true;
    bool clipping = false;
    ClipRect clip;

    bool in_clip(int64_t x, int64_t y) const {
        return !clipping ||
               (x >= clip.x && x < int64_t{clip.x} + clip.w && y >= clip.y && y < int64_t{clip.y} + clip.h);
    }
};

class Session {
public:
    Session(Size size, FuzzInput& in)
        : size(size),
          bytes(byte_count(size)),
          raster(bytes),
          reference(bytes),
          product(raster.data(), size.w, size.h),
          oracle(reference.data(), size.w, size.h),
          before(bytes) {
        model.clip = {0, 0, size.w, size.h};
        // Start from zeros, ones or the input's own bytes, so that both colours
        // have something to change.
        const uint8_t mode = in.byte() % 3;
        for (std::size_t i = 0; i < bytes; ++i) raster.data()[i] = mode == 0 ? 0x00 : mode == 1 ? 0xFF : in.byte();
        if (bytes) std::memcpy(reference.data(), raster.data(), bytes);
    }

    void run(const Call& call) {
        history.push_back(&call);
        if (bytes) std::memcpy(before.data(), raster.data(), bytes);
        const bool answer = apply(product, call);
        const bool expected_answer = apply(oracle, call);
        update_model(call);

        if (!raster.fences_intact()) fail("a write outside the raster's bytes");
        if (call.block && !call.block->fences_intact()) fail("a write around the call's own data");
        if (call.op == Op::is_point_in_clip_rect &&
            (answer != model.in_clip(call.a[0], call.a[1]) || answer != expected_answer))
            fail("is_point_in_clip_rect gave the wrong answer");
        check_state();
        check_changes(call);
        if (bytes && std::memcmp(raster.data(), reference.data(), bytes) != 0)
            fail("the raster differs from the reference renderer's");
    }

private:
    void update_model(const Call& c) {
        switch (c.op) {
            case Op::set_font:
                model.font = c.font;
                break;
            case Op::set_text_color:
                model.text_color = c.color;
                break;
            case Op::set_clip_rect:
                model.clipping = true;
                model.clip = {c.a[0], c.a[1], c.a[2], c.a[3]};
                break;
            case Op::reset_clip_rect:
                model.clipping = false;
                model.clip = {0, 0, size.w, size.h};
                break;
            default:
                break;
        }
    }

    void check_state() {
        if (product.get_width() != size.w || product.get_height() != size.h || product.get_buffer() != raster.data())
            fail("the raster's size or address changed");
        if (&product.get_font() != model.font) fail("get_font does not give the font last set");
        if (product.get_text_color() != model.text_color) fail("get_text_color does not give the colour last set");
        if (product.is_clipping_enabled() != model.clipping) fail("is_clipping_enabled is wrong");
        if (!(product.get_clip_rect() == model.clip)) fail("get_clip_rect does not give the rectangle last set");
    }

    // Every changed bit must be a pixel inside the clip rectangle that now has
    // the colour of the call.
    void check_changes(const Call& c) {
        const uint8_t* after = raster.data();
        const Writes writes = writes_of(c.op);
        if (writes == Writes::whole_raster) {
            for (std::size_t i = 0; i < bytes; ++i) {
                const uint8_t want = c.op == Op::clear_buffer ? 0 : static_cast<uint8_t>(~before[i]);
                if (after[i] != want) fail("clear_buffer or invert_buffer missed a byte");
            }
            return;
        }
        const bool colour = writes == Writes::text_color ? model.text_color : c.color;
        const int64_t pixels = bytes ? int64_t{size.w} * size.h : 0;
        int changed = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const uint8_t diff = before[i] ^ after[i];
            if (!diff) continue;
            if (writes == Writes::nothing) fail("a call that draws nothing changed the raster");
            for (int b = 0; b < 8; ++b) {
                if (!packed::get_bit(&diff, b)) continue;
                ++changed;
                const int64_t bit = int64_t(i) * 8 + b;
                if (bit >= pixels) fail("a spare bit after the last pixel changed");
                const int64_t x = bit % size.w, y = bit / size.w;
                if (!model.in_clip(x, y)) fail("a pixel outside the clip rectangle changed");
                if (writes != Writes::any_in_clip && packed::get_bit(after, bit) != colour)
                    fail("a pixel changed to the wrong colour");
                if (c.op == Op::set_pixel && (x != c.a[0] || y != c.a[1])) fail("set_pixel changed another pixel");
            }
        }
        if (c.op == Op::set_pixel && changed > 1) fail("set_pixel changed more than one pixel");
        count_pixels(c.op, model.clipping, changed);
    }

    [[noreturn]] void fail(const char* what) {
        std::fprintf(stderr, "\nrenderer fuzz: %s\n  raster %d x %d (%zu bytes)\n  calls:\n", what, size.w, size.h,
                     bytes);
        for (const Call* c : history) {
            std::fprintf(stderr, "    ");
            describe(*c, stderr);
        }
        std::abort();
    }

    Size size;
    std::size_t bytes;
    GuardedBlock raster;
    GuardedBlock reference;
    LowLevelRenderer product;
    ReferenceRenderer oracle;
    std::vector<uint8_t> before;
    Model model;
    std::vector<const Call*> history;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    Session session(read_size(in), in);
    std::vector<Call> calls;
    calls.reserve(kMaxCalls);
    for (int i = 0; i < kMaxCalls && !in.exhausted(); ++i) {
        calls.push_back(decode_call(in));
        session.run(calls.back());
    }
    return 0;
}
