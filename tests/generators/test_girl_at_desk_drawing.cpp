// The committed table must be exactly what the drawing draws, so that the
// picture is only ever changed through its generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <quorrel/assets/girl_at_desk.h>
#include <quorrel/renderer/low_level_renderer.h>
#include "scripts/generators/girl_at_desk/girl_at_desk_drawing.h"

namespace quorrel {

namespace {

TEST(GirlAtDeskTable, EqualsTheComplementOfTheDrawing) {
    std::vector<uint8_t> drawn(sizeof girl_at_desk, 0);
    LowLevelRenderer r(drawn.data(), kGirlAtDeskWidth, kGirlAtDeskHeight);
    draw_girl_at_desk(r);
    r.invert_buffer();
    for (std::size_t i = 0; i < drawn.size(); ++i)
        ASSERT_EQ(drawn[i], girl_at_desk[i])
            << "first difference in row " << i / 50 << ", columns " << i % 50 * 8 << ".." << i % 50 * 8 + 7
            << "; build the regenerate target and commit the table";
}

}  // namespace

}  // namespace quorrel
