// SFML's error stream at window creation: only the vertical sync note is
// dropped, every other line passes as it was.
#include <gtest/gtest.h>

#include "host/detail/sfml_notes.h"

namespace quorrel::detail {
namespace {

TEST(SfmlNotes, OnlyTheVerticalSyncNoteIsDropped) {
    struct Case {
        const char* caught;
        const char* passed;
    };
    const Case cases[] = {
        {"Setting vertical sync not supported\n", ""},
        {"Setting vertical sync not supported\nFailed to create texture\n", "Failed to create texture\n"},
        {"a\nSetting vertical sync not supported\nb", "a\nb"},
        {"Warning: vertical sync note moved: Setting vertical sync not supported\n",
         "Warning: vertical sync note moved: Setting vertical sync not supported\n"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SfmlNoteFilter::without_vsync_note(c.caught), c.passed) << c.caught;
}

}  // namespace
}  // namespace quorrel::detail
