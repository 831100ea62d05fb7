// Pixel-art fixtures for polylines, filled rounded rectangles, sectors, rings,
// thick strokes, shades and raster operations: the small and
// odd cases of each (widths 1 and 2, zero and negative sizes, radii larger
// than the box, angles wrapping past 360, single-pixel sectors).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include <quorrel/renderer/low_level_renderer.h>
#include "tests/renderer/test_round_support.h"
#include "tests/support/raster_art.h"

namespace quorrel {

namespace {

using R = LowLevelRenderer;
using Cap = R::StrokeCap;

// Each row pairs a drawing lambda with the full raster it must produce, written as rows of
// characters. One parameterized test builds a raster of the art's size, runs the lambda on it and
// compares every pixel, so a stray pixel fails as surely as a missing one. The row's name becomes
// the test's name. A lambda may make several calls, which then share one picture.
struct Fixture {
    std::string_view name;
    std::function<void(R&)> draw;
    Art art;  // the whole raster afterwards, from zeros
};

// Prints the row's name in place of the lambda and the art, which GoogleTest could not show
// usefully.
void PrintTo(const Fixture& f, std::ostream* out) { *out << f.name; }

class StrokeShadeFixtures : public ::testing::TestWithParam<Fixture> {};

TEST_P(StrokeShadeFixtures, DrawExactly) {
    const Fixture& f = GetParam();
    // The art sets the raster's size: the first row's length is the width and the number of rows
    // is the height. The art therefore needs at least one row, and its rows must be equally long.
    TestRaster t(static_cast<int32_t>(f.art[0].size()), static_cast<int32_t>(f.art.size()));
    f.draw(t.r);
    EXPECT_TRUE(RasterIs(t, f.art));
}

// Names must be unique and made of letters, digits and underscores, as GoogleTest requires. Empty
// boxes differ by call. The filled rounded rectangle at x 3 with width 0 paints columns 3 and 3 +
// 0 - 1 = 2, and at y 4 with height -2 it paints rows 4 and 4 - 2 - 1 = 1, while the thick
// rectangle of width 0 paints nothing. A thick circle of radius 0 is one pixel at stroke width 2
// but a 3 x 3 block at width 3.
const Fixture kFixtures[] = {
    {"polyline_open_with_a_lone_vertex_drawing_nothing",
     [](R& r) {
         // The path stays open: row 0 holds just the two end points, with no segment back from (9,
         // 0) to (0, 0). The lone vertex at (8, 5) leaves row 5 blank.
         r.draw_polyline({{0, 0}, {4, 4}, {9, 0}}, true), r.draw_polyline({{8, 5}}, true);
     },
     {"#........#", ".#......#.", "..#...##..", "...#.#....", "....#.....", ".........."}},
    {"filled_rounded_rectangle",
     [](R& r) { r.draw_filled_rounded_rectangle(1, 1, 8, 5, 2, true); },
     {"..........", "...####...", "..######..", ".########.", "..######..", "...####...", ".........."}},
    {"filled_rounded_rectangle_radius_past_the_box",
     [](R& r) { r.draw_filled_rounded_rectangle(1, 1, 6, 4, 50, true); },
     {"........", "...##...", ".######.", ".######.", "...##...", "........"}},
    {"filled_rounded_rectangle_zero_width_fills_the_two_columns",
     [](R& r) { r.draw_filled_rounded_rectangle(3, 1, 0, 4, 1, true); },
     {"......", "..##..", "..##..", "..##..", "..##..", "......"}},
    {"filled_rounded_rectangle_negative_height_keeps_two_rows",
     [](R& r) { r.draw_filled_rounded_rectangle(1, 4, 4, -2, 0, true); },
     {"......", ".####.", "......", "......", ".####.", "......"}},
    {"pies_of_radius_0_and_2_wrapping_and_full_turn",
     [](R& r) {
         // Radius 0 still paints its centre, (2, 2). The second pie shows the direction of angles:
         // 0 points right and 90 points down, so the quarter fills rows 2 to 4 from column 7
         // rightwards.
         r.draw_filled_arc(2, 2, 0, 0, 90, true), r.draw_filled_arc(7, 2, 2, 0, 90, true);
         // From 350 to 10 the sector crosses angle 0, and at radius 2 it is so narrow that just
         // three pixels of row 2 remain. From 0 to 360 the result is also a ray of three pixels,
         // not a disc, because both angles name the same direction.
         r.draw_filled_arc(13, 2, 2, 350, 10, true), r.draw_filled_arc(17, 2, 2, 0, 360, true);
     },
     // clang-format off
     {"....................", "....................", "..#....###...###.###", ".......###..........",
      ".......##...........", "...................."}},
    // clang-format on
    {"pie_wrapping_past_0",
     [](R& r) { r.draw_filled_arc(4, 4, 3, 300, 60, true); },
     // clang-format off
     {".........", ".........", "......#..", ".....###.", "....####.", ".....###.", "......#..", ".........",
      "........."}},
    // clang-format on
    {"pie_of_equal_angles_past_360_is_a_ray",
     [](R& r) { r.draw_filled_arc(4, 4, 3, 90, 450, true); },
     // clang-format off
     {".........", ".........", ".........", ".........", "....#....", "....#....", "....#....", "....#....",
      "........."}},
    // clang-format on
    {"pie_of_negative_radius_draws_nothing",
     [](R& r) { r.draw_filled_arc(2, 2, -1, 0, 359, true); },
     {".....", ".....", ".....", ".....", "....."}},
    {"ring_of_equal_radii_is_one_pixel_without_holes",
     [](R& r) { r.draw_filled_ring(4, 4, 2, 2, true); },
     // clang-format off
     {".........", ".........", "...###...", "..#...#..", "..#...#..", "..#...#..", "...###...", ".........",
      "........."}},
    // clang-format on
    {"ring_radii_in_either_order",
     [](R& r) { r.draw_filled_ring(4, 4, 3, 1, true); },
     // clang-format off
     {".........", "...###...", "..#####..", ".#######.", ".###.###.", ".#######.", "..#####..", "...###...",
      "........."}},
    // clang-format on
    {"ring_with_inner_radius_0_is_a_disc_and_negative_outer_nothing",
     [](R& r) { r.draw_filled_ring(4, 4, 0, 2, true), r.draw_filled_ring(1, 1, -3, -1, true); },
     // clang-format off
     {".........", ".........", "...###...", "..#####..", "..#####..", "..#####..", "...###...", ".........",
      "........."}},
    // clang-format on
    {"ring_outline_is_two_circles",
     [](R& r) { r.draw_ring(3, 3, 1, 3, true); },
     {"...#...", "..#.#..", ".#.#.#.", "#.#.#.#", ".#.#.#.", "..#.#..", "...#..."}},
    {"ring_segment_quarter",
     [](R& r) { r.draw_ring_segment(4, 4, 2, 3, 0, 90, true); },
     // clang-format off
     {".........", ".........", ".........", ".........", "......##.", "......##.", "....###..", "....##...",
      "........."}},
    // clang-format on
    {"thick_line_width_1",
     [](R& r) { r.draw_thick_line(1, 1, 10, 3, 1, Cap::round, true); },
     {"............", ".###........", "....####....", "........###.", "............"}},
    {"thick_line_width_2_round_then_square",
     [](R& r) {
         // An even width cannot be centred on a pixel row: width 2 on y = 2 paints rows 1 and 2.
         // The round cap adds nothing at this width, so the stroke spans columns 2 to 9, the end
         // points themselves.
         r.draw_thick_line(2, 2, 9, 2, 2, Cap::round, true);
         // The square cap lengthens the same stroke by one pixel at each end, to columns 1 to 10.
         r.draw_thick_line(2, 5, 9, 5, 2, Cap::square, true);
     },
     // clang-format off
     {"............", "..########..", "..########..", "............", ".##########.", ".##########.",
      "............"}},
    // clang-format on
    {"thick_lines_of_width_0_and_below_draw_nothing",
     [](R& r) {
         // Neither cap style paints anything at widths 0 and -3, not even the end points.
         r.draw_thick_line(0, 0, 4, 2, 0, Cap::round, true), r.draw_thick_line(0, 0, 4, 2, -3, Cap::square, true);
     },
     {".....", ".....", "....."}},
    {"thick_points_round_square_and_width_1",
     [](R& r) {
         // Equal end points leave a dot. Round width 3 at (2, 2) is the full 3 x 3 block. Square
         // width 4 at (8, 2) covers columns 6 to 9 and rows 0 to 3: two pixels before the centre
         // and one after it.
         r.draw_thick_line(2, 2, 2, 2, 3, Cap::round, true), r.draw_thick_line(8, 2, 8, 2, 4, Cap::square, true);
         // Width 1 shrinks the dot to the point itself.
         r.draw_thick_line(5, 5, 5, 5, 1, Cap::round, true);
     },
     {"......####..", ".###..####..", ".###..####..", ".###..####..", "............", ".....#......"}},
    {"thick_polyline_with_round_join",
     [](R& r) {
         // The stroke reaches one pixel past each end, to column 0 and to row 6, and the outer
         // corner at (7, 0) is filled by the join.
         r.draw_thick_polyline({{1, 1}, {6, 1}, {6, 5}}, 3, true);
     },
     {"########", "########", "########", ".....###", ".....###", ".....###", ".....###"}},
    {"thick_rectangle_width_2",
     [](R& r) { r.draw_thick_rectangle(1, 1, 8, 6, 2, true); },
     // clang-format off
     {"..........", ".########.", ".########.", ".##....##.", ".##....##.", ".########.", ".########.",
      ".........."}},
    // clang-format on
    {"thick_rectangle_wider_than_half_fills_and_empty_box_draws_nothing",
     [](R& r) { r.draw_thick_rectangle(1, 1, 3, 2, 9, true), r.draw_thick_rectangle(5, 1, 0, 2, 1, true); },
     {"......", ".###..", ".###..", "......"}},
    {"thick_rounded_rectangle_width_1",
     [](R& r) { r.draw_thick_rounded_rectangle(1, 1, 10, 6, 3, 1, true); },
     // clang-format off
     {"............", "....####....", "..##....##..", "..#......#..", "..#......#..", "..##....##..",
      "....####....", "............"}},
    // clang-format on
    {"thick_rounded_rectangle_radius_past_the_box",
     [](R& r) { r.draw_thick_rounded_rectangle(1, 1, 10, 6, 9, 2, true); },
     // clang-format off
     {"............", "....####....", "..########..", "..##....##..", "..##....##..", "..########..",
      "....####....", "............"}},
    // clang-format on
    {"thick_circle_width_1",
     [](R& r) { r.draw_thick_circle(4, 4, 3, 1, true); },
     // clang-format off
     {".........", "...###...", "..#...#..", ".#.....#.", ".#.....#.", ".#.....#.", "..#...#..", "...###...",
      "........."}},
    // clang-format on
    {"thick_circle_of_radius_0_widths_2_and_3",
     [](R& r) { r.draw_thick_circle(2, 2, 0, 2, true), r.draw_thick_circle(6, 2, 0, 3, true); },
     {".........", ".....###.", "..#..###.", ".....###.", "........."}},
    {"thick_ellipse_width_1",
     [](R& r) { r.draw_thick_ellipse(5, 3, 4, 2, 1, true); },
     {"...........", "...#####...", ".##.....##.", ".#.......#.", ".##.....##.", "...#####...", "..........."}},
    {"thick_ellipse_negative_radius_draws_nothing",
     [](R& r) { r.draw_thick_ellipse(2, 1, -1, 1, 2, true); },
     {".....", ".....", "....."}},
    {"thick_arc_lower_half_width_2",
     [](R& r) { r.draw_thick_arc(5, 3, 3, 0, 180, 2, true); },
     // clang-format off
     {"...........", "...........", "...........", "..##...##..", "..##...##..", "..#######..", "...#####...",
      "...........", "..........."}},
    // clang-format on
};

// Passes the row's name on as the test name; a std::string is needed because the name is stored as
// a string_view.
INSTANTIATE_TEST_SUITE_P(Calls, StrokeShadeFixtures, ::testing::ValuesIn(kFixtures),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

}  // namespace quorrel
