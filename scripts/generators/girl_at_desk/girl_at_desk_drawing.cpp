// The built-in picture: a young woman at her laptop, cheek on one hand, by a
// window on a night sky.
//
// Solid areas (hair, collar, coffee) are filled outlines with paper lines
// for their strands, two pixels wide so they never break into dashes; paper
// areas (face, hand, laptop) are ink shapes filled with paper inside an even
// outline; greys (the sky, the sweater, the cup's sleeve, the pots, the
// lamp's light, the desk's front) are the renderer's ordered-dither shades,
// the sweater's folds ink lines on its grey. Parts are drawn back to front.
#include "scripts/generators/girl_at_desk/girl_at_desk_drawing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <quorrel/renderer/low_level_renderer.h>
#include "scripts/generators/girl_at_desk/pen.h"

namespace quorrel {

namespace {

constexpr bool kInk = true;
constexpr bool kPaper = false;

// The outline is ink `line` pixels wide inside the shape's edge, so every
// paper part has one weight of outline all round.
void paper_shape(LowLevelRenderer& r, const Path& outline, int32_t line) {
    fill(r, outline, kInk);
    fill(r, inset(outline, line), kPaper);
}

// Straight-edged parts take their outline from the renderer's own lines,
// whose steps are even.
void paper_slab(LowLevelRenderer& r, const Path& corners) {
    fill(r, corners, kPaper);
    stroke(r, corners, 2, kInk, true);
}

// A shape built as a union of parts, drawn as paper inside one ink outline
// `line` pixels wide around the whole: a hand made of a palm, knuckles and a
// thumb gets a single silhouette, with no outline between its parts.
class Silhouette {
public:
    Silhouette& add(const Path& outline) {
        parts_.push_back(outline);
        return *this;
    }
    Silhouette& add(Point centre, double rx, double ry) { return add(ellipse(centre.x, centre.y, rx, ry)); }

    // A `halo` of paper round the outline parts the shape from whatever lies
    // behind it (hair, the jaw's line).
    void draw(LowLevelRenderer& r, double line, int32_t halo = 0) const {
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (const auto& part : parts_)
            for (const auto& p : part) {
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
        const int32_t reach = static_cast<int32_t>(std::ceil(line));
        for (auto y = static_cast<int32_t>(top) - halo; y <= static_cast<int32_t>(bottom) + 1 + halo; ++y)
            for (auto x = static_cast<int32_t>(left) - halo; x <= static_cast<int32_t>(right) + 1 + halo; ++x) {
                if (!inside(x, y)) {
                    bool near = false;
                    for (int32_t dy = -halo; dy <= halo && !near; ++dy)
                        for (int32_t dx = -halo; dx <= halo && !near; ++dx)
                            near = dx * dx + dy * dy <= halo * halo && inside(x + dx, y + dy);
                    if (near) r.set_pixel(x, y, kPaper);
                    continue;
                }
                bool edge = false;
                for (int32_t dy = -reach; dy <= reach && !edge; ++dy)
                    for (int32_t dx = -reach; dx <= reach && !edge; ++dx)
                        edge = dx * dx + dy * dy <= line * line && !inside(x + dx, y + dy);
                r.set_pixel(x, y, edge ? kInk : kPaper);
            }
    }

private:
    // Pixel centres, even-odd within each part.
    bool inside(int32_t x, int32_t y) const {
        const double px = x + 0.5, py = y + 0.5;
        for (const auto& part : parts_) {
            bool in = false;
            for (std::size_t i = 0, j = part.size() - 1; i < part.size(); j = i++) {
                const Point a = part[i], b = part[j];
                if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
            }
            if (in) return true;
        }
        return false;
    }

    std::vector<Path> parts_;
};

// The figure was drawn further right; she is moved left as a whole so the
// frame keeps a margin on her right.
constexpr double kShift = -14;

Point moved(Point p) { return {p.x + kShift, p.y}; }
Path moved(Path p) {
    for (auto& q : p) q = moved(q);
    return p;
}

// A shape of ink standing in front of other ink: a paper band `gap` pixels
// wide round it keeps its edge.
void ink_shape(LowLevelRenderer& r, const Path& outline, double gap) {
    fill(r, inset(outline, -gap), kPaper);
    fill(r, outline, kInk);
}

// The night sky: an ordered dither from the library's own shades, densest
// at the top and fading to paper above the roofs.
constexpr int32_t kGlassLeft = 36, kGlassTop = 46, kGlassRight = 116, kGlassBottom = 178;
int32_t sky_level(int32_t y) { return 9 - (y - kGlassTop) * 10 / (kGlassBottom - 32 - kGlassTop); }

void sky(LowLevelRenderer& r, const Path& area) {
    for_each_span(area, [&](int32_t y, int32_t x0, int32_t x1) {
        r.draw_filled_rectangle(x0, y, x1 - x0 + 1, 1, Shade::dither(sky_level(y)));
    });
}

// A window on the left wall: four panes of night sky with a crescent moon,
// a few stars and the roofs across the street.
void window(LowLevelRenderer& r) {
    constexpr int32_t mid_x = (kGlassLeft + kGlassRight) / 2, mid_y = 108;
    paper_slab(r, {{kGlassLeft - 6, kGlassTop - 6},
                   {kGlassRight + 6, kGlassTop - 6},
                   {kGlassRight + 6, kGlassBottom + 6},
                   {kGlassLeft - 6, kGlassBottom + 6}});
    sky(r, {{kGlassLeft, kGlassTop},
            {kGlassRight + 1, kGlassTop},
            {kGlassRight + 1, kGlassBottom + 1},
            {kGlassLeft, kGlassBottom + 1}});
    // The moon: a paper disc, bitten by a disc of sky.
    fill(r, ellipse(56.5, 68.5, 9, 9), kPaper);
    sky(r, ellipse(61.5, 64.5, 8, 8));
    // Stars where the sky is darkest: two bright, three faint.
    for (const auto& [x, y, arm] : {std::tuple{100, 56, 3}, {64, 88, 2}, {108, 78, 2}, {86, 66, 1}, {44, 54, 1}}) {
        r.draw_line(x - arm, y, x + arm, y, kPaper);
        r.draw_line(x, y - arm, x, y + arm, kPaper);
    }
    // Roofs: one solid skyline with lit windows.
    const Path roofs = {{36, 179}, {36, 164},  {46, 164},  {46, 158},  {56, 158}, {56, 168}, {62, 168},
                        {62, 152}, {68, 146},  {74, 152},  {74, 170},  {86, 170}, {86, 160}, {98, 160},
                        {98, 172}, {104, 172}, {104, 164}, {117, 164}, {117, 179}};
    fill(r, roofs, kInk);
    for (const auto& [x, y] :
         {std::pair{40, 170}, {50, 164}, {50, 172}, {66, 156}, {66, 164}, {90, 165}, {108, 169}, {108, 174}, {80, 174}})
        r.draw_filled_rectangle(x, y, 3, 3, kPaper);
    // The frame's inner edge, and the bars parting the panes.
    r.draw_thick_rectangle(kGlassLeft - 2, kGlassTop - 2, kGlassRight - kGlassLeft + 5, kGlassBottom - kGlassTop + 5, 2,
                           kInk);
    r.draw_filled_rectangle(mid_x - 2, kGlassTop, 6, kGlassBottom - kGlassTop + 1, kInk);
    r.draw_filled_rectangle(mid_x, kGlassTop, 2, kGlassBottom - kGlassTop + 1, kPaper);
    r.draw_filled_rectangle(kGlassLeft, mid_y - 2, kGlassRight - kGlassLeft + 1, 6, kInk);
    r.draw_filled_rectangle(kGlassLeft, mid_y, kGlassRight - kGlassLeft + 1, 2, kPaper);
    r.draw_filled_rectangle(mid_x, mid_y - 2, 2, 6, kPaper);
    // The sill.
    paper_slab(r, {{kGlassLeft - 12, kGlassBottom + 6},
                   {kGlassRight + 12, kGlassBottom + 6},
                   {kGlassRight + 12, kGlassBottom + 13},
                   {kGlassLeft - 12, kGlassBottom + 13}});
}

// A shape drawn about the origin, turned by `angle` and placed at `c`.
Path turned(const Path& shape, Point c, double angle) {
    Path out;
    for (const auto& p : shape)
        out.push_back(
            {c.x + p.x * std::cos(angle) - p.y * std::sin(angle), c.y + p.x * std::sin(angle) + p.y * std::cos(angle)});
    return out;
}

// A leaf: a small ellipse turned by `angle` about its centre.
Path leaf(Point c, double length, double width, double angle) { return turned(ellipse(0, 0, length, width), c, angle); }

// A trailing plant in a pot standing on the sill, clear of the frame's
// corners: two vines leave the rim, come down over the pot and spill over the
// sill's front edge, hanging down the wall with their leaves alternating
// sides. The pot stands in front of the roofs, a paper band round it keeping
// its edge.
void trailing_plant(LowLevelRenderer& r) {
    const Path pot = {{84, 168}, {108, 168}, {105.5, 184}, {86.5, 184}};
    fill(r, inset(pot, -2), kPaper);
    paper_slab(r, pot);
    stroke(r, {{85, 173}, {107, 173}}, 2, kInk);
    fill(r, {{86.5, 175}, {105.5, 175}, {104.4, 182}, {87.6, 182}}, Shade::dither(3));
    // A tuft of leaves on the rim, edged in paper against the dark roofs.
    for (const auto& [x, y, angle] : {std::tuple{90.0, 164.0, -2.4}, {96.0, 162.0, -1.7}, {102.0, 164.0, -0.8}})
        ink_shape(r, leaf({x, y}, 4.5, 2.5, angle), 1);
    // The vines leave the rim and come down outside the pot, a paper band
    // along them while they cross the window.
    const std::initializer_list<Point> vines[] = {
        {{88, 169}, {83, 170}, {81, 178}, {81, 188}, {79, 200}, {81, 214}, {79, 228}},
        {{104, 169}, {109, 170}, {111, 178}, {112, 190}, {114, 204}, {112, 220}, {115, 234}, {114, 250}},
    };
    for (const auto& controls : vines) {
        Path over_window;
        for (const auto& p : smooth(controls, false))
            if (p.y < 184) over_window.push_back(p);
        stroke(r, over_window, 3, kPaper);
    }
    for (const auto& controls : vines) {
        const Path vine = smooth(controls, false);
        stroke(r, vine, 1, kInk);
        bool left = true;
        // Leaves only below the sill's front edge, where the vines hang free.
        for (std::size_t i = 2; i < vine.size(); ++i) {
            if (vine[i].y < 194 || (i % 10) != 0) continue;
            const Point a = vine[i - 1], b = vine[std::min(i + 1, vine.size() - 1)];
            const double along = std::atan2(b.y - a.y, b.x - a.x), out = along + (left ? 1 : -1) * 0.9;
            const Point c = {vine[i].x + 3 * std::cos(out), vine[i].y + 3 * std::sin(out)};
            fill(r, leaf(c, 3.5, 2, out), kInk);
            left = !left;
        }
        // The leaf at the tip.
        const Point a = vine[vine.size() - 3], b = vine.back();
        fill(r, leaf({b.x, b.y + 2}, 3.5, 2, std::atan2(b.y - a.y, b.x - a.x)), kInk);
    }
}

// A shelf on the wall above her, a few books and a potted plant on it.
void shelf(LowLevelRenderer& r) {
    constexpr int32_t dx = -12;  // moved left with her, clear of the frame's right edge
    // Books: solid spines with paper bands, the last one leaning on the rest.
    r.draw_filled_rectangle(268 + dx, 34, 9, 28, kInk);
    r.draw_filled_rectangle(279 + dx, 39, 7, 23, kInk);
    r.draw_filled_rectangle(288 + dx, 31, 10, 31, kInk);
    fill(r, {{300 + dx, 62}, {308 + dx, 62}, {320 + dx, 37}, {312 + dx, 34}}, kInk);
    // Bands across the spines stop short of their edges, so each book stays
    // one shape.
    for (int32_t y : {38, 56}) {
        r.draw_filled_rectangle(270 + dx, y, 5, 2, kPaper);
        r.draw_filled_rectangle(290 + dx, y - 2, 6, 2, kPaper);
    }
    r.draw_filled_rectangle(281 + dx, 44, 3, 2, kPaper);
    // The pot, and leaves on short stems.
    for (const auto& leaf : {ellipse(351 + dx, 37, 4, 8), ellipse(362 + dx, 32, 4.5, 10), ellipse(373 + dx, 37, 4, 8)})
        fill(r, leaf, kInk);
    stroke(r, smooth({{362 + dx, 40}, {362 + dx, 47}}, false), 2, kInk);
    stroke(r, smooth({{353 + dx, 43}, {357 + dx, 48}}, false), 2, kInk);
    stroke(r, smooth({{370 + dx, 45}, {367 + dx, 48}}, false), 2, kInk);
    paper_slab(r, {{348 + dx, 47}, {376 + dx, 47}, {373 + dx, 62}, {351 + dx, 62}});
    stroke(r, {{349 + dx, 51}, {375 + dx, 51}}, 2, kInk);
    // Its clay in a sparse dither, a second grey beside the cup's sleeve.
    fill(r, {{351.5 + dx, 54}, {372.5 + dx, 54}, {370.5 + dx, 61}, {353.5 + dx, 61}}, Shade::dither(3));
    // The board and its brackets.
    paper_slab(r, {{262 + dx, 62}, {388 + dx, 62}, {388 + dx, 67}, {262 + dx, 67}});
    fill(r, {{274 + dx, 67}, {281 + dx, 67}, {274 + dx, 75}}, kInk);
    fill(r, {{369 + dx, 67}, {376 + dx, 67}, {376 + dx, 75}}, kInk);
}

// The sweater is a knit grey inside an even ink outline, so its shoulders,
// arms and folds are drawn as lines the way the paper parts are.
const Shade kKnit = Shade::dither(7);

void knit_shape(LowLevelRenderer& r, const Path& outline) {
    fill(r, outline, kInk);
    fill(r, inset(outline, 2), kKnit);
}

void torso(LowLevelRenderer& r) {
    knit_shape(r, moved(smooth({{246, 232},
                                {260, 213},
                                {284, 203},
                                {324, 204},
                                {352, 206},
                                {366, 214},
                                {372, 232},
                                {372, 256},
                                {370, 284},
                                {330, 284},
                                {292, 284},
                                {276, 262}},
                               true)));
    // Folds pulled from under the raised arm across the chest, and the
    // knit bunching at her waist above the desk.
    stroke(r, moved(smooth({{333, 232}, {322, 240}, {315, 252}}, false)), 2, kInk);
    stroke(r, moved(smooth({{338, 250}, {328, 256}}, false)), 2, kInk);
    stroke(r, moved(smooth({{302, 275}, {314, 271}, {328, 272}, {336, 276}}, false)), 2, kInk);
}

// The far arm reaches down past the lid to the keys behind it: the upper arm
// along her side, the forearm on the desk going behind the lid.
void far_arm(LowLevelRenderer& r) {
    knit_shape(r, moved(smooth(
                      {{252, 224}, {276, 224}, {296, 246}, {306, 268}, {304, 284}, {262, 284}, {254, 262}, {250, 240}},
                      true)));
    // The forearm's top edge, going on behind the lid to the keys, meets
    // the arm's inner edge at the crook of the elbow.
    stroke(r, moved(smooth({{280, 262}, {292, 261}, {300, 257}}, false)), 2, kInk);
}

void neck(LowLevelRenderer& r) {
    paper_shape(r, moved(smooth({{290, 186}, {314, 188}, {316, 210}, {302, 214}, {288, 210}}, true)), 2);
    // The jaw's shadow across the top of the neck, so the neck stands apart
    // from the face and the collar.
    fill(r, moved(smooth({{289, 186}, {316, 186}, {316, 194}, {302, 198}, {289, 194}}, true)), kInk);
    // A rolled collar hugging the neck.
    fill(r, moved(smooth({{280, 210}, {302, 216}, {326, 208}, {328, 218}, {302, 226}, {278, 218}}, true)), kInk);
    stroke(r, moved(smooth({{281, 219}, {302, 226}, {327, 218}}, false)), 2, kPaper);
}

// The head leans a little towards the hand that holds her cheek: every part
// of it is turned about the neck before it is drawn.
constexpr double kTilt = 7 * std::numbers::pi / 180;
constexpr Point kNeck = {296, 196};
constexpr double kLift = 5;

Path tilt(const Path& p) {
    Path out;
    for (const auto& q : p) {
        const double dx = q.x - kNeck.x, dy = q.y - kNeck.y;
        out.push_back(moved({kNeck.x + dx * std::cos(kTilt) - dy * std::sin(kTilt),
                             kNeck.y + dx * std::sin(kTilt) + dy * std::cos(kTilt) - kLift}));
    }
    return out;
}

void lens(LowLevelRenderer& r, double cx, double cy, double rx, double ry) {
    fill(r, tilt(ellipse(cx, cy, rx, ry)), kInk);
    fill(r, tilt(ellipse(cx, cy, rx - 2, ry - 2)), kPaper);
}

void face(LowLevelRenderer& r) {
    const Path outline = smooth({{268, 120},
                                 {260, 136},
                                 {258, 152},
                                 {259, 166},
                                 {266, 181},
                                 {280, 193},
                                 {298, 196},
                                 {318, 190},
                                 {340, 176},
                                 {344, 150},
                                 {334, 122},
                                 {304, 108}},
                                true);
    paper_shape(r, tilt(outline), 2);
}

void hair(LowLevelRenderer& r) {
    // Bun first, with its swirl; a band ties it where it meets the head.
    fill(r, tilt(ellipse(331, 106.5, 16.5, 16.5)), kInk);
    stroke(r, tilt(smooth({{323, 103}, {331, 97}, {339, 102}, {335, 110}}, false)), 2, kPaper);
    const Path crown = tilt(smooth(
        {{256, 152}, {255, 126}, {268, 106}, {296, 96}, {328, 99}, {352, 112}, {363, 138}, {363, 170}, {352, 197}},
        false));
    const Path behind_ear = tilt(smooth({{354, 197}, {346, 184}, {346, 160}, {340, 140}}, false));
    // The two locks of the fringe meet in a blunt, rounded tip.
    const Path fringe = tilt(smooth({{338, 140}, {324, 128}, {306, 124}, {301, 129}, {298, 130}}, false)) +
                        tilt(smooth({{296, 130}, {293, 127}, {288, 125}, {274, 132}, {262, 148}}, false));
    fill(r, crown + behind_ear + fringe, kInk);
    // The fringe's edge inked over, so no sliver of face shows through it.
    stroke(r, fringe, 3, kInk);
    stroke(r, tilt(smooth({{316, 114}, {331, 120}, {347, 116}}, false)), 2, kPaper);
    // Strands combed back from the face towards the bun.
    stroke(r, tilt(smooth({{262, 140}, {270, 122}, {290, 110}, {314, 110}}, false)), 2, kPaper);
    stroke(r, tilt(smooth({{350, 186}, {356, 162}, {354, 138}, {346, 124}}, false)), 2, kPaper);
}

// The far lens is the narrower, turned away; both stay inside the face's
// outline with paper to spare.
void glasses(LowLevelRenderer& r) {
    lens(r, 307.5, 153.5, 14.5, 14.5);
    lens(r, 277.5, 154, 10.5, 12.5);
    stroke(r, tilt(smooth({{287, 150}, {290, 147}, {293, 150}}, false)), 2, kInk);
    stroke(r, tilt(smooth({{321, 151}, {342, 152}}, false)), 2, kInk);
}

// One eye: a pupil under a level lid, both eyes built alike. Only its place
// turns with the head, so neither lid slants.
void eye(LowLevelRenderer& r, double x, double y) {
    const Point c = tilt({{x, y}})[0];
    fill(r, ellipse(c.x, c.y, 2.2, 2.8), kInk);
    stroke(r, smooth({{c.x - 5, c.y - 3.5}, {c.x, c.y - 6}, {c.x + 5, c.y - 3.5}}, false), 2, kInk);
}

void features(LowLevelRenderer& r) {
    // Eyes glancing down at the screen, under relaxed lids.
    eye(r, 305, 157.5);
    eye(r, 276.5, 157.5);
    // The nose starts below the lenses, so it stays clear of them.
    stroke(r, tilt(smooth({{288, 166}, {285, 171}, {289, 173}}, false)), 1, kInk);
    stroke(r, tilt(smooth({{281, 181}, {287, 183}, {293, 181}}, false)), 2, kInk);
}

// The raised forearm, in front of the sweater: from the elbow on the desk
// up to the wrist, a paper line parting it from the body.

void near_arm(LowLevelRenderer& r) {
    const Path sleeve = moved(smooth(
        {{325, 214}, {343, 208}, {356, 230}, {370, 256}, {375, 272}, {369, 285}, {351, 285}, {344, 268}, {332, 240}},
        true));
    fill(r, inset(sleeve, -2), kPaper);
    knit_shape(r, sleeve);
    // The sleeve gathers at the elbow.
    stroke(r, moved(smooth({{350, 262}, {358, 266}, {364, 266}}, false)), 2, kInk);
    stroke(r, moved(smooth({{346, 246}, {352, 252}}, false)), 2, kInk);
}

// A relaxed hand propping her jaw: the palm rising from the cuff, the
// fingers curled loosely against the cheek with their knuckles as one rounded
// edge, and the thumb along the jaw towards the chin. A paper halo parts it
// from the face.
void propping_hand(LowLevelRenderer& r) {
    Silhouette hand;
    hand.add(moved(Point{336, 203}), 10.5, 10)
        .add(moved(capsule({327, 198}, {327.5, 186}, 3.5)))
        .add(moved(capsule({333.5, 198}, {334, 182}, 3.5)))
        .add(moved(capsule({340, 198}, {340.5, 183}, 3.5)))
        .add(moved(capsule({346, 198}, {346, 187}, 3.2)))
        .add(moved(capsule({329, 206}, {318, 194}, 3.5)));
    hand.draw(r, 2, 2);
    // The fingers, parted from their knuckles down to the back of the hand.
    for (const double x : {330.5, 337.0, 343.0}) r.draw_line(int32_t(x + kShift), 186, int32_t(x + kShift), 195, kInk);
}

// The sleeve's ribbed cuff, across the arm in front of the wrist, so the
// hand comes out of the sleeve.
void cuff(LowLevelRenderer& r) {
    constexpr Point wrist = {334, 213}, elbow = {360, 272};
    const double ax = elbow.x - wrist.x, ay = elbow.y - wrist.y, len = std::hypot(ax, ay);
    const double ux = ax / len, uy = ay / len;  // along the arm, towards the elbow
    auto at = [&](double along, double across) {
        return moved(Point{wrist.x + ux * along - uy * across, wrist.y + uy * along + ux * across});
    };
    ink_shape(r, {at(-3, -10.5), at(-3, 10.5), at(6, 11), at(6, -11)}, 1);
    for (double across = -7.5; across <= 7.5; across += 3) stroke(r, {at(-1, across), at(4, across)}, 1, kPaper);
}

// The lid stands with its back to us and hides the keys; her hand is behind
// it, only the forearm showing as it goes there.
void laptop(LowLevelRenderer& r) {
    // A band of paper round the lid keeps its edge off the sweater.
    r.draw_filled_rounded_rectangle(186, 210, 85, 64, 7, kPaper);
    r.draw_filled_rounded_rectangle(188, 212, 81, 60, 5, kInk);
    r.draw_filled_rounded_rectangle(190, 214, 77, 56, 3, kPaper);
    // The base's back edge under the hinge, a little wider than the lid and
    // parted from the desk by a row of paper.
    paper_slab(r, {{184, 272}, {271, 272}, {271, 277}, {184, 277}});
    r.draw_filled_rectangle(184, 279, 89, 1, kPaper);
    // A small heart sticker on the lid.
    fill(r, ellipse(224.5, 237.5, 4.5, 4.5), kInk);
    fill(r, ellipse(232.5, 237.5, 4.5, 4.5), kInk);
    fill(r, {{220, 239}, {237, 239}, {228.5, 249}}, kInk);
}

// A tumbler of iced coffee with a domed lid and a straw, a little shorter
// than the lid of the laptop: paper inside its outline, a patterned sleeve,
// and the dark coffee showing below it. Its left edge starts the ink of the
// command line's band at column 147.
void cup(LowLevelRenderer& r) {
    stroke(r, {{166, 234}, {170, 222}, {178, 214}}, 3, kInk);
    fill(r, {{145, 240}, {181, 240}, {178, 280}, {148, 280}}, kInk);
    fill(r, {{147.1, 242}, {178.9, 242}, {178.2, 250}, {147.8, 250}}, kPaper);
    fill(r, {{145.7, 247}, {180.3, 247}, {179.4, 260}, {146.6, 260}}, kInk);
    fill(r, {{147.8, 249}, {178.2, 249}, {177.5, 258}, {148.5, 258}}, Shade::dither(6));
    fill(r, ellipse(163, 236.5, 19, 5.5), kInk);
    r.draw_line(143, 241, 184, 241, kPaper);
    // The straw through the clear top, and a glint down the coffee above the
    // command line's band.
    stroke(r, {{165.5, 242}, {165, 247}}, 2, kInk);
    r.draw_line(152, 262, 152, 268, kPaper);
}

// A lamp hanging over the cup on a thin cord, and a clock on the wall
// beside it.
void lamp(LowLevelRenderer& r) {
    r.draw_line(172, 16, 172, 62, kInk);
    paper_shape(r, smooth({{154, 80}, {158, 69}, {172, 62}, {186, 69}, {190, 80}, {172, 81}}, true), 2);
    stroke(r, smooth({{166.5, 81}, {168, 84.5}, {172, 86}, {176, 84.5}, {177.5, 81}}, false), 2, kInk);
}

// The lamp's light at night: a cone of sparse dither spreading from the
// bulb, thinning with distance and towards its sides, so it ends in an arc
// rather than a line.
void lamp_glow(LowLevelRenderer& r) {
    constexpr Point bulb = {172, 80};
    constexpr double reach = 128, spread = 0.36;  // its length, and its half angle's tangent
    for (auto y = int32_t(bulb.y) + 6; y < int32_t(bulb.y + reach); ++y)
        for (auto x = int32_t(bulb.x - reach * spread); x <= int32_t(bulb.x + reach * spread); ++x) {
            const double dx = x - bulb.x, dy = y - bulb.y, side = std::abs(dx) / (dy * spread);
            if (side > 1) continue;
            const double light = (1 - std::hypot(dx, dy) / reach) * (1 - 0.6 * side * side);
            if (light > 0 && Shade::dither(int32_t(light * 4.5 + 0.5)).lit(x, y)) r.set_pixel(x, y, kInk);
        }
}

// A snapshot taped to the wall beside her, a little askew: the sun over
// two hills, in a paper border.
void snapshot(LowLevelRenderer& r) {
    constexpr Point c = {218, 110};
    constexpr double angle = -0.12;
    auto box = [&](double x0, double y0, double x1, double y1) {
        return turned({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c, angle);
    };
    paper_slab(r, box(-12, -14, 12, 14));
    const Point sun = turned({{3, -5}}, c, angle)[0];
    fill(r, ellipse(sun.x, sun.y, 3, 3), kInk);
    fill(r, turned(smooth({{-9.5, 7}, {-9.5, 1}, {-3, -3}, {2, 2}, {6, -1}, {9.5, 2}, {9.5, 7}}, true), c, angle),
         kInk);
    // The tape across its top edge.
    paper_slab(r, box(-5, -17, 5, -11));
}

void wall_clock(LowLevelRenderer& r) {
    paper_shape(r, ellipse(222, 50, 12, 12), 2);
    r.draw_line(222, 50, 222, 42, kInk);
    r.draw_line(222, 50, 227, 53, kInk);
    for (const auto& [x, y] : {std::pair{222, 40}, {222, 59}, {212, 50}, {231, 50}}) r.set_pixel(x, y, kInk);
}

void desk(LowLevelRenderer& r) {
    // The desk runs well to the left, under the command line, so the scene
    // stands on it rather than floating: its top seen from above as a band of
    // paper between its back and front edges, and its front in a light shade
    // for its thickness. The figure sits behind it; only her elbow rests on
    // its top, drawn after it.
    r.draw_filled_rectangle(20, 280, 360, 2, kInk);
    r.draw_filled_rectangle(20, 282, 360, 5, kPaper);
    r.draw_filled_rectangle(20, 287, 360, 2, kInk);
    r.draw_filled_rectangle(20, 289, 360, 6, Shade::dither(4));
    r.draw_filled_rectangle(20, 295, 360, 2, kInk);
}

}  // namespace

// The scene's area bounds every stroke, so no curve strays past it.
void draw_girl_at_desk(LowLevelRenderer& r) {
    r.set_clip_rect(20, 16, 360, 281);
    window(r);
    trailing_plant(r);
    shelf(r);
    lamp_glow(r);
    lamp(r);
    wall_clock(r);
    snapshot(r);
    torso(r);
    far_arm(r);
    neck(r);
    face(r);
    hair(r);
    glasses(r);
    features(r);
    desk(r);
    near_arm(r);
    propping_hand(r);
    cuff(r);
    laptop(r);
    cup(r);
    r.reset_clip_rect();
}

}  // namespace quorrel
