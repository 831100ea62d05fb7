// GIF files through giflib: a global palette, one image per frame with its
// delay, written under a temporary name and renamed when complete.
#include <quorrel/files/gif_file.h>

#include <fcntl.h>
#include <gif_lib.h>
#include <quorrel/files/atomic_file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace quorrel {

namespace {

// Writes animations frame by frame and reads them back as full-canvas pictures. The first
// GifWriter::add creates the State, fixes size and palette, opens the file and writes its header;
// later adds append images that share that palette. The first failure stays in error_, which turns
// away further adds and keeps finish from committing. finish closes giflib's stream before
// committing the file. write_gif_file gathers colours from the frames beforehand, because the
// palette is settled at the first add. read_gif_file shares no state with the writer.
constexpr int kCubeRed = 6, kCubeGreen = 7, kCubeBlue = 6;  // 252 colours

// Packs pixel i as red, green, blue and a fixed 255, so pixels that differ only in alpha count as
// one colour.
uint32_t rgba_at(const PanelImage& image, std::size_t i) {
    const uint8_t* p = &image.rgba[i * 4];
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
           0xFFu;
}

int channel_distance(uint32_t a, uint32_t b, int shift) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    return d * d;
}

// Fallback palette with each channel running from 0 to 255 inclusive. Red and blue step by 51,
// green by 42 or 43. Entry r * 42 + g * 6 + b holds levels r, g and b, and all 252 entries fit a
// one-byte index.
std::vector<uint32_t> colour_cube() {
    std::vector<uint32_t> cube;
    for (int r = 0; r < kCubeRed; ++r)
        for (int g = 0; g < kCubeGreen; ++g)
            for (int b = 0; b < kCubeBlue; ++b)
                cube.push_back(static_cast<uint32_t>(r * 255 / (kCubeRed - 1)) << 24 |
                               static_cast<uint32_t>(g * 255 / (kCubeGreen - 1)) << 16 |
                               static_cast<uint32_t>(b * 255 / (kCubeBlue - 1)) << 8 | 0xFFu);
    return cube;
}

// Hundredths of a second, the unit GIF keeps; at least one, since many
// viewers show a zero delay as a tenth of a second.
int gif_delay(int32_t delay_ms) { return std::max(1, (delay_ms + 5) / 10); }

}  // namespace

// Lives from the first add until finish or the destructor deletes it. A null gif means there is no
// stream to close, as after a failed open.
struct GifWriter::State {
    GifFileType* gif = nullptr;
    std::optional<AtomicFile> file;
    int32_t width = 0, height = 0;
    std::vector<uint32_t> palette;
    std::unordered_map<uint32_t, uint8_t> index_of;

    // Finds the palette entry with the smallest squared RGB distance and remembers it, so each
    // distinct colour is searched for once. An exact match has distance 0. In the cube, (100, 100,
    // 100) is nearest to (102, 85, 102) at 4 + 225 + 4 = 233, which is entry 98. Ties keep the
    // lower entry.
    uint8_t index(uint32_t colour) {
        const auto found = index_of.find(colour);
        if (found != index_of.end()) return found->second;
        std::size_t best = 0;
        // Larger than the greatest possible distance, 3 * 255 * 255 = 195075, so the first entry
        // replaces it.
        int best_distance = 1 << 30;
        for (std::size_t i = 0; i < palette.size(); ++i) {
            const int d = channel_distance(colour, palette[i], 24) + channel_distance(colour, palette[i], 16) +
                          channel_distance(colour, palette[i], 8);
            if (d < best_distance) best_distance = d, best = i;
        }
        return index_of[colour] = static_cast<uint8_t>(best);
    }
};

// Appends one frame; image.rgba must hold four bytes per pixel. more_colours matters only on the
// first call, where it lets the palette cover colours that appear in later frames.
bool GifWriter::add(const GifFrame& frame, std::span<const uint32_t> more_colours) {
    if (!error_.empty()) return false;
    const PanelImage& image = frame.image;
    // GIF stores widths and heights in 16 bits.
    if (image.width <= 0 || image.height <= 0 || image.width > 65535 || image.height > 65535) {
        error_ = "a frame of " + std::to_string(image.width) + " x " + std::to_string(image.height) + " pixels";
        return false;
    }
    const std::size_t pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (state_ == nullptr) {
        state_ = new State;
        state_->width = image.width;
        state_->height = image.height;
        std::unordered_set<uint32_t> seen(more_colours.begin(), more_colours.end());
        // Stops at 257 colours, which is enough to know that an exact palette won't fit.
        for (std::size_t i = 0; i < pixels && seen.size() <= 256; ++i) seen.insert(rgba_at(image, i));
        for (uint32_t c : more_colours) seen.insert(c | 0xFFu);
        if (seen.size() <= 256) {
            state_->palette.assign(seen.begin(), seen.end());
            // The set has no defined order; sorting makes the same colours give the same palette.
            std::sort(state_->palette.begin(), state_->palette.end());
        } else {
            state_->palette = colour_cube();
        }
        state_->file.emplace(path_);
        if (!state_->file->open()) {
            error_ = "could not create " + path_ + ": " +
                     (state_->file->error() == EISDIR ? "is a folder" : std::strerror(state_->file->error()));
            return false;
        }
        // giflib closes the descriptor it is given; the file keeps its own to sync and rename.
        int error = 0;
        const int copy = ::dup(state_->file->fd());
        state_->gif = copy >= 0 ? EGifOpenFileHandle(copy, &error) : nullptr;
        if (state_->gif == nullptr) {
            if (copy >= 0) ::close(copy);
            error_ = "could not create " + path_ + ": " + std::strerror(errno);
            return false;
        }
        // giflib wants a power-of-two palette of at least two entries.
        int size = 2;
        while (size < static_cast<int>(state_->palette.size())) size *= 2;
        // Unused entries up to the power of two stay black: 5 colours make a map of 8, the cube's
        // 252 a map of 256.
        std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
        for (std::size_t i = 0; i < state_->palette.size(); ++i)
            colours[i] = {static_cast<GifByteType>(state_->palette[i] >> 24),
                          static_cast<GifByteType>(state_->palette[i] >> 16),
                          static_cast<GifByteType>(state_->palette[i] >> 8)};
        ColorMapObject* map = GifMakeMapObject(size, colours.data());
        // Must come before the screen descriptor, since giflib writes the version stamp along with
        // it. The extensions used below belong to GIF89a.
        EGifSetGifVersion(state_->gif, true);
        const bool ok =
            map != nullptr && EGifPutScreenDesc(state_->gif, image.width, image.height, 8, 0, map) == GIF_OK;
        GifFreeMapObject(map);
        // The application extension that makes viewers loop the animation.
        static const GifByteType kNetscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        static const GifByteType kLoopForEver[] = {1, 0, 0};
        if (!ok || EGifPutExtensionLeader(state_->gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
            EGifPutExtensionBlock(state_->gif, sizeof kNetscape, kNetscape) != GIF_OK ||
            EGifPutExtensionBlock(state_->gif, sizeof kLoopForEver, kLoopForEver) != GIF_OK ||
            EGifPutExtensionTrailer(state_->gif) != GIF_OK) {
            error_ = "could not write " + path_;
            return false;
        }
    }
    // The screen size was written with the first frame and can't change. A mismatch sets error_,
    // so the frames already added are not committed either.
    if (image.width != state_->width || image.height != state_->height) {
        error_ = "frames differ in size: " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                 " after " + std::to_string(state_->width) + " x " + std::to_string(state_->height);
        return false;
    }
    GraphicsControlBlock control{};
    // Every frame covers the whole screen, so nothing has to be cleared between frames.
    control.DisposalMode = DISPOSE_DO_NOT;
    // 25 ms becomes (25 + 5) / 10 = 3 hundredths, and 4 ms is raised from 0 to 1.
    control.DelayTime = gif_delay(frame.delay_ms);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    // The graphics control block applies to the image that follows it, so it goes first. The null
    // colour map makes the image use the global palette.
    if (EGifPutExtension(state_->gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK ||
        EGifPutImageDesc(state_->gif, 0, 0, image.width, image.height, false, nullptr) != GIF_OK) {
        error_ = "could not write " + path_;
        return false;
    }
    std::vector<GifPixelType> row(static_cast<std::size_t>(image.width));
    for (int32_t y = 0; y < image.height; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        for (std::size_t x = 0; x < row.size(); ++x) row[x] = state_->index(rgba_at(image, start + x));
        if (EGifPutLine(state_->gif, row.data(), image.width) != GIF_OK) {
            error_ = "could not write " + path_;
            return false;
        }
    }
    return true;
}

// Ends the file and frees the State, whether or not the adds succeeded. why is written only on
// failure.
bool GifWriter::finish(std::string* why) {
    if (error_.empty() && state_ == nullptr) error_ = "no frames to write";
    if (state_ != nullptr && state_->gif != nullptr) {
        int error = 0;
        // Closing writes the GIF trailer and flushes giflib's buffered output, so it has to come
        // before the commit.
        const bool closed = EGifCloseFile(state_->gif, &error) == GIF_OK;
        state_->gif = nullptr;
        if (!closed && error_.empty())
            error_ = "could not write " + path_ + (errno ? std::string(": ") + std::strerror(errno) : "");
        // The return value below depends on error_ alone, so a commit failure shows through the
        // text put there.
        if (error_.empty()) state_->file->commit(&error_);
    }
    delete state_;
    state_ = nullptr;
    if (!error_.empty() && why != nullptr) *why = error_;
    return error_.empty();
}

// Reached with a State only when finish was not called; closes the stream but commits nothing.
GifWriter::~GifWriter() {
    if (state_ != nullptr) {
        if (state_->gif != nullptr) {
            int error = 0;
            EGifCloseFile(state_->gif, &error);
        }
        delete state_;  // its file throws the temporary away
    }
}

// Goes through the frames twice, first for colours and then to write. With no frames, finish
// reports the error.
bool write_gif_file(const std::string& path, std::span<const GifFrame> frames, std::string* why) {
    GifWriter writer(path);
    std::unordered_set<uint32_t> colours;
    for (const GifFrame& f : frames) {
        // Counts from the buffer itself, because add has not yet checked the width and height.
        const std::size_t pixels = f.image.rgba.size() / 4;
        for (std::size_t i = 0; i < pixels && colours.size() <= 256; ++i) colours.insert(rgba_at(f.image, i));
    }
    const std::vector<uint32_t> all(colours.begin(), colours.end());
    // A failed add ends the loop, and finish then returns its reason.
    for (const GifFrame& f : frames)
        if (!writer.add(f, all)) break;
    return writer.finish(why);
}

// Returns each frame as the whole canvas after that image is drawn, or nullopt if the file can't
// be decoded.
std::optional<std::vector<GifFrame>> read_gif_file(const std::string& path) {
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (gif == nullptr) return std::nullopt;
    std::optional<std::vector<GifFrame>> frames;
    if (DGifSlurp(gif) == GIF_OK && gif->SWidth > 0 && gif->SHeight > 0) {
        frames.emplace();
        PanelImage canvas;
        canvas.width = gif->SWidth;
        canvas.height = gif->SHeight;
        // Starts fully transparent. The canvas is kept from image to image, so an image changes
        // only the pixels it draws.
        canvas.rgba.assign(static_cast<std::size_t>(canvas.width) * static_cast<std::size_t>(canvas.height) * 4, 0);
        for (int i = 0; i < gif->ImageCount; ++i) {
            const SavedImage& saved = gif->SavedImages[i];
            const ColorMapObject* map = saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif->SColorMap;
            GraphicsControlBlock control{};
            // Matches no raster value, so a frame without a graphics control block is drawn
            // opaque.
            control.TransparentColor = NO_TRANSPARENT_COLOR;
            DGifSavedExtensionToGCB(gif, i, &control);
            // An image with neither a local nor a global palette has no colours, and the whole
            // read fails, earlier frames included.
            if (map == nullptr) {
                frames.reset();
                break;
            }
            const GifImageDesc& d = saved.ImageDesc;
            for (int y = 0; y < d.Height; ++y)
                for (int x = 0; x < d.Width; ++x) {
                    const int cx = d.Left + x, cy = d.Top + y;
                    const int c = saved.RasterBits[static_cast<std::size_t>(y) * static_cast<std::size_t>(d.Width) +
                                                   static_cast<std::size_t>(x)];
                    // Leaves the canvas as it was for pixels outside the screen, transparent ones
                    // and indexes past the end of the palette.
                    if (cx >= canvas.width || cy >= canvas.height || c == control.TransparentColor ||
                        c >= map->ColorCount)
                        continue;
                    uint8_t* p = &canvas.rgba[(static_cast<std::size_t>(cy) * static_cast<std::size_t>(canvas.width) +
                                               static_cast<std::size_t>(cx)) *
                                              4];
                    p[0] = map->Colors[c].Red, p[1] = map->Colors[c].Green, p[2] = map->Colors[c].Blue, p[3] = 255;
                }
            // Stores a copy of the canvas, since the next image draws over it. A delay of 3
            // hundredths becomes 30 ms.
            frames->push_back({canvas, control.DelayTime * 10});
        }
    }
    DGifCloseFile(gif, &error);
    return frames;
}

}  // namespace quorrel
