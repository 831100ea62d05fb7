// Grey golden images: PGM or PNG references of grey levels, compared level by
// level through the shared golden workflow.
#include <quorrel/headless/grey_golden.h>

#include <optional>

#include "headless/detail/golden_flow.h"
#include <quorrel/files/grey_files.h>

namespace quorrel {

namespace {

class GreyPicture final : public GoldenPicture {
public:
    explicit GreyPicture(const GreyImage& actual) : actual_(actual) {}

    int32_t width() const override { return actual_.width; }
    int32_t height() const override { return actual_.height; }
    bool write_reference(const std::string& path) const override { return write_grey_file(path, actual_); }
    bool read_reference(const std::string& path, ImageReadFailure* why) override {
        expected_ = read_grey_file(path, why);
        return expected_.has_value();
    }
    int32_t reference_width() const override { return expected_->width; }
    int32_t reference_height() const override { return expected_->height; }
    // A higher level is nearer ink: "more ink" whatever colours a look gives
    // ink (white in the plain look and PGM files, dark on e-paper).
    int difference(int32_t x, int32_t y) const override {
        const int now = actual_.level(x, y), then = expected_->level(x, y);
        return now > then ? 1 : now < then ? -1 : 0;
    }
    PanelImage faint_picture() const override { return grey_to_rgba(actual_, kGoldenFaintLook); }
    const char* towards_on_words() const override { return "nearer ink"; }
    const char* towards_off_words() const override { return "nearer paper"; }

private:
    const GreyImage& actual_;
    std::optional<GreyImage> expected_;
};

}  // namespace

GoldenResult compare_with_grey_golden(const GreyImage& actual, const std::string& reference_path) {
    GreyPicture picture(actual);
    return run_golden_comparison(picture, reference_path);
}

}  // namespace quorrel
