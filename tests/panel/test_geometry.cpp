// One spelling of points and rectangles: the panel's regions, the goldens'
// boxes and the mounted panel's points are the same types, and the drawing
// interface's ClipRect and Vertex convert to them and back unchanged.
#include <gtest/gtest.h>

#include <type_traits>

#include <quorrel/display/mounting.h>
#include <quorrel/headless/golden.h>
#include <quorrel/panel/epaper_model.h>
#include <quorrel/panel/mount.h>
#include <quorrel/renderer/geometry.h>
#include <quorrel/renderer/low_level_renderer.h>

namespace quorrel {

namespace {

static_assert(std::is_same_v<RefreshRegion, Rect>);
static_assert(std::is_same_v<GoldenBox, Rect>);
static_assert(std::is_same_v<PanelPoint, Point>);
static_assert(std::is_same_v<display::Point, Point>);
static_assert(std::is_same_v<display::Size, Size>);

// display::Region keeps the drawing interface's {x, y, w, h} spelling, and
// converts as ClipRect does.
TEST(Geometry, DisplayRegionConverts) { EXPECT_EQ(to_rect(display::Region{1, 2, 3, 4}), (Rect{1, 2, 3, 4})); }

TEST(Geometry, ClipRectAndVertexConvertBothWays) {
    const ClipRect clip{-3, 7, 12, 5};
    const Rect rect = to_rect(clip);
    EXPECT_EQ(rect, (Rect{-3, 7, 12, 5}));
    EXPECT_EQ(to_clip<ClipRect>(rect), clip);
    const Vertex v{-4, 9};
    EXPECT_EQ(to_point(v), (Point{-4, 9}));
    EXPECT_EQ(to_vertex(to_point(v)), v);
}

TEST(Geometry, ContainsIsHalfOpenAndEmptyHoldsNothing) {
    struct Case {
        Rect r;
        Point p;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 4, 3}, {0, 0}, true},
        {{0, 0, 4, 3}, {3, 2}, true},
        {{0, 0, 4, 3}, {4, 2}, false},
        {{0, 0, 4, 3}, {3, 3}, false},
        {{0, 0, 4, 3}, {-1, 0}, false},
        {{2, 2, 0, 5}, {2, 2}, false},
        {{2, 2, 5, -1}, {2, 2}, false},
        // Near the int32 edge the far side does not wrap round.
        {{2147483000, 0, 2000, 1}, {2147483647, 0}, true},
        {{2147483000, 0, 2000, 1}, {-2147483648, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.r.contains(c.p), c.inside)
            << c.r.x << "," << c.r.y << " " << c.r.width << "x" << c.r.height << " holds " << c.p.x << "," << c.p.y;
    EXPECT_TRUE((Rect{1, 1, 0, 4}).empty());
    EXPECT_EQ((Rect{1, 2, 3, 4}).size(), (Size{3, 4}));
    EXPECT_EQ((Rect{1, 2, 3, 4}).origin(), (Point{1, 2}));
}

}  // namespace

}  // namespace quorrel
