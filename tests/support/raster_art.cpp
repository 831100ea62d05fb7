/*
 * Gives tests a bit-packed raster to draw into and turns its pixels into text for comparison.
 * Reads go through a bounds-checked getter, from which the art, pixel lists and counts are built.
 * The two assertions compare first and format a report only on a mismatch, so a failure shows the
 * rows or the pixel that differ.
 */
#include "tests/support/raster_art.h"
#include <quorrel/renderer/packed_layout.h>

#include <algorithm>
#include <sstream>

namespace quorrel {

// Pixels are packed without padding between rows, so only the total is rounded up: 5 x 5 is 25
// bits, in 4 bytes. A size that isn't positive gets no bytes. `bytes` is declared before `r`, so
// the storage exists when the renderer takes its pointer.
TestRaster::TestRaster(int32_t w, int32_t h, uint8_t fill)
    : width(w),
      height(h),
      bytes(w > 0 && h > 0 ? (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) + 7) / 8 : 0, fill),
      r(bytes.data(), w, h) {}

bool TestRaster::get(int64_t x, int64_t y) const {
    // Anything outside the raster reads as off, and the packed index is computed only for pixels
    // inside.
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return packed::get_bit(bytes.data(), packed::bit_index(x, y, width));
}

std::string TestRaster::art(int32_t x0, int32_t y0, int32_t w, int32_t h) const {
    std::string out;
    for (int32_t y = y0; y < y0 + h; ++y) {
        for (int32_t x = x0; x < x0 + w; ++x) {
            if (x < 0 || y < 0 || x >= width || y >= height)
                out += ' ';
            else
                out += get(x, y) ? '#' : '.';
        }
        out += '\n';
    }
    return out;
}

std::vector<Pixel> TestRaster::pixels_equal_to(bool value) const {
    std::vector<Pixel> out;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if (get(x, y) == value) out.emplace_back(x, y);
    return out;
}

int64_t TestRaster::count_on() const {
    int64_t n = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) n += get(x, y);
    return n;
}

static std::vector<std::string> split_lines(const std::string& s) {
    std::vector<std::string> lines;
    std::istringstream in(s);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string side_by_side(const std::string& expected, const std::string& actual) {
    const auto e = split_lines(expected);
    const auto a = split_lines(actual);
    // Starts at the length of "expected", so the subtraction for the heading's padding can't go
    // below zero. With rows 12 wide, both "actual" and its rows begin 15 characters after the
    // two-character mark.
    std::size_t width = 8;
    for (const auto& l : e) width = std::max(width, l.size());
    std::ostringstream out;
    out << "  " << std::string("expected").append(width - 8 + 3, ' ') << "actual\n";
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        // When one art has fewer rows, the absent ones count as empty and are marked against any
        // row that has text.
        const std::string el = i < e.size() ? e[i] : "";
        const std::string al = i < a.size() ? a[i] : "";
        out << (el == al ? "  " : "> ") << el << std::string(width - el.size() + 3, ' ') << al << '\n';
    }
    return out.str();
}

::testing::AssertionResult ArtMatches(const TestRaster& raster, int32_t x0, int32_t y0,
                                      std::initializer_list<std::string_view> rows, bool outside) {
    const auto h = static_cast<int32_t>(rows.size());
    // The first row sets the window's width, and a row of another length is reported as a fixture
    // error before anything is compared. With no rows the window is empty and the whole raster
    // must equal `outside`.
    const auto w = h > 0 ? static_cast<int32_t>(rows.begin()->size()) : 0;
    std::string expected;
    for (auto row : rows) {
        if (static_cast<int32_t>(row.size()) != w) return ::testing::AssertionFailure() << "ragged fixture rows";
        expected.append(row).append("\n");
    }
    const std::string actual = raster.art(x0, y0, w, h);
    if (actual != expected)
        return ::testing::AssertionFailure() << "window at (" << x0 << ", " << y0 << ") differs:\n"
                                             << side_by_side(expected, actual);
    // The second pass catches stray drawing around the window, which the art comparison can't see.
    for (int32_t y = 0; y < raster.height; ++y)
        for (int32_t x = 0; x < raster.width; ++x) {
            const bool inside = x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
            if (!inside && raster.get(x, y) != outside)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") outside the window is " << (outside ? "off" : "on");
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RastersEqual(const TestRaster& expected, const TestRaster& actual) {
    if (expected.width != actual.width || expected.height != actual.height)
        return ::testing::AssertionFailure() << "sizes differ";
    // Compares storage, so the spare bits after the last pixel count too.
    if (expected.bytes == actual.bytes) return ::testing::AssertionSuccess();
    auto result = ::testing::AssertionFailure();
    // Up to 80 x 60 the whole art is printed; for larger rasters only the first differing pixel in
    // row order is named.
    if (expected.width <= 80 && expected.height <= 60)
        result << "\n" << side_by_side(expected.art(), actual.art());
    else
        for (int32_t y = 0; y < expected.height; ++y)
            for (int32_t x = 0; x < expected.width; ++x)
                if (expected.get(x, y) != actual.get(x, y))
                    return result << "first difference at (" << x << ", " << y << ")";
    return result;
}

}  // namespace quorrel
