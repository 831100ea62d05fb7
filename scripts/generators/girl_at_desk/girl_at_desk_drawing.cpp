// The built-in picture: a young woman typing at her laptop by a window on a
// night sky.
//
// Solid areas (hair, sweater, coffee, the sill's plant) are filled outlines
// with paper lines for their strands and folds, two pixels wide so they
// never break into dashes; paper areas (face, neck, hand, laptop) are ink
// shapes filled with paper inside an even outline; greys (the sky, the cup's
// sleeve, the shelf's pot, the shade under the jaw, the desk's front) are the
// renderer's ordered-dither shades. Parts are drawn
// back to front.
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

// The night sky: an ordered dither from the library's own shades, fading to
// paper above the roofs; no darker than six sixteenths at the top, so the
// moon and stars stand out from it.
constexpr int32_t kGirlAtDeskRows = 300;

constexpr int32_t kGlassLeft = 36, kGlassTop = 46, kGlassRight = 116, kGlassBottom = 178;
int32_t sky_level(int32_t y) { return std::min(6, 9 - (y - kGlassTop) * 10 / (kGlassBottom - 32 - kGlassTop)); }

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
        // A solid paper centre to each, so the dither does not break it up.
        r.draw_filled_rectangle(x - 1, y - 1, 3, 3, kPaper);
        r.draw_line(x - arm - 1, y, x + arm + 1, y, kPaper);
        r.draw_line(x, y - arm - 1, x, y + arm + 1, kPaper);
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

// A small potted plant standing on the sill: a few broad solid leaves
// fanning out of a solid pot with a paper rim. A paper band round pot and
// leaves keeps their edges against the roofs and the sky's dither.
void sill_plant(LowLevelRenderer& r) {
    const Path pot = {{86, 170}, {106, 170}, {103.5, 184}, {88.5, 184}};
    const std::tuple<double, double, double, double> leaves[] = {{86.5, 161, 7.5, -2.5},
                                                                 {96, 155, 9, -1.57},
                                                                 {105.5, 161, 7.5, -0.64},
                                                                 {91, 150, 6, -1.95},
                                                                 {101, 150, 6, -1.2}};
    for (const auto& [x, y, length, angle] : leaves) fill(r, inset(leaf({x, y}, length, 3.5, angle), -2), kPaper);
    fill(r, inset(pot, -2), kPaper);
    for (const auto& [x, y, length, angle] : leaves) {
        fill(r, leaf({x, y}, length, 3.5, angle), kInk);
        // A paper vein down the middle of each leaf.
        const Point tip = {x + (length - 2.5) * std::cos(angle), y + (length - 2.5) * std::sin(angle)};
        r.draw_line(int32_t(std::lround(x)), int32_t(std::lround(y)), int32_t(std::lround(tip.x)),
                    int32_t(std::lround(tip.y)), kPaper);
    }
    fill(r, pot, kInk);
    paper_slab(r, {{84, 168}, {108, 168}, {108, 174}, {84, 174}});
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

// The sweater is solid ink: a plain black reads best on the panel, and a
// few paper lines draw what it covers (the near arm, a fold, the collar's
// edge and the gathers at the elbow).
void torso(LowLevelRenderer& r) {
    fill(r,
         moved(smooth({{240, 234},
                       {257, 220},
                       {279, 205},
                       {326, 206},
                       {352, 210},
                       {364, 220},
                       {369, 240},
                       {370, 262},
                       {365, 284},
                       {300, 284},
                       {256, 284}},
                      true)),
         kInk);
    // The near arm's inner edge, from the armpit down to the crook of the
    // elbow, and a fold across the chest from the far side.
    stroke(r, moved(smooth({{338, 228}, {343, 242}, {345, 254}, {342, 261}}, false)), 2, kPaper);
    stroke(r, moved(smooth({{292, 240}, {304, 245}, {315, 246}}, false)), 2, kPaper);
}

// Both forearms lie on the desk and reach the keys behind the lid; the far
// one is hidden by the lid, the near one goes from the elbow at her side to
// a hand resting on the base beside the lid, its fingers going behind the
// lid's edge onto the keys. A paper band parts the sleeve from the body and
// the desk's back edge, so it lies on the desk in front of both.
void near_forearm(LowLevelRenderer& r) {
    // The hand, drawn first so the sleeve's end covers the wrist; the lid,
    // drawn later, covers the finger tips.
    paper_shape(
        r,
        moved(smooth({{284, 260}, {298, 255}, {309, 256}, {316, 261}, {319, 268}, {316, 276}, {302, 280}, {284, 279}},
                     true)),
        2);
    // Lines between the fingers, the row of knuckles behind them, and the
    // thumb's edge under them.
    for (const double y : {262.5, 267.5, 272.5}) stroke(r, moved({{291, y + 1.5}, {305, y}}), 1, kInk);
    stroke(r, moved(smooth({{303, 258}, {307, 264}, {307, 271}}, false)), 1, kInk);
    stroke(r, moved(smooth({{301, 277}, {309, 275}, {313, 269}}, false)), 1, kInk);
    ink_shape(r,
              moved(smooth({{322, 266},
                            {338, 264},
                            {352, 262},
                            {363, 263},
                            {370, 273},
                            {365, 284},
                            {332, 284},
                            {320, 282},
                            {316, 274}},
                           true)),
              2);
    // The sleeve gathers at the elbow.
    stroke(r, moved(smooth({{348, 264}, {355, 268}, {359, 274}}, false)), 2, kPaper);
}

Path neck_outline() { return moved(smooth({{291, 186}, {312, 188}, {315, 208}, {302, 212}, {288, 208}}, true)); }

void neck(LowLevelRenderer& r) {
    paper_shape(r, neck_outline(), 2);
    // A rolled collar hugging the neck.
    fill(r, moved(smooth({{281, 206}, {302, 212}, {325, 205}, {328, 215}, {302, 222}, {278, 215}}, true)), kInk);
    stroke(r, moved(smooth({{280, 216}, {302, 222}, {327, 215}}, false)), 2, kPaper);
}

// The head leans a little to one side: every part of it is turned about the
// neck before it is drawn, and drawn a little smaller than it was designed,
// so it sits in proportion on her shoulders.
constexpr double kTilt = 7 * std::numbers::pi / 180;
constexpr Point kNeck = {296, 196};
constexpr double kLift = 5;
constexpr double kHeadScale = 0.92;

Path tilt(const Path& p) {
    Path out;
    for (const auto& q : p) {
        const double dx = (q.x - kNeck.x) * kHeadScale, dy = (q.y - kNeck.y) * kHeadScale;
        out.push_back(moved({kNeck.x + dx * std::cos(kTilt) - dy * std::sin(kTilt),
                             kNeck.y + dx * std::sin(kTilt) + dy * std::cos(kTilt) - kLift}));
    }
    return out;
}

void lens(LowLevelRenderer& r, double cx, double cy, double rx, double ry) {
    fill(r, tilt(ellipse(cx, cy, rx, ry)), kInk);
    fill(r, tilt(ellipse(cx, cy, rx - 2, ry - 2)), kPaper);
}

Path face_outline() {
    return tilt(smooth({{268, 120},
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
                       true));
}

void face(LowLevelRenderer& r) { paper_shape(r, face_outline(), 2); }

// A soft shadow on the neck under the jaw: the neck's paper that the face,
// lowered a few pixels, would cover, in a light shade. Drawn before the face,
// which then covers all but that band.
void jaw_shadow(LowLevelRenderer& r) {
    Path lowered = face_outline();
    for (auto& p : lowered) p.y += 4;
    std::vector<std::pair<int32_t, int32_t>> spans[kGirlAtDeskRows];
    for_each_span(lowered, [&](int32_t y, int32_t x0, int32_t x1) {
        if (y >= 0 && y < kGirlAtDeskRows) spans[y].emplace_back(x0, x1);
    });
    for_each_span(inset(neck_outline(), 2), [&](int32_t y, int32_t x0, int32_t x1) {
        if (y < 0 || y >= kGirlAtDeskRows) return;
        for (const auto& [a, b] : spans[y]) {
            const int32_t from = std::max(a, x0), to = std::min(b, x1);
            if (from <= to) r.draw_filled_rectangle(from, y, to - from + 1, 1, Shade::dither(6));
        }
    });
}

void hair(LowLevelRenderer& r) {
    // Bun first, with its swirl; a band ties it where it meets the head.
    fill(r, tilt(ellipse(331, 106.5, 16.5, 16.5)), kInk);
    stroke(r, tilt(smooth({{323, 103}, {331, 97}, {339, 102}, {335, 110}}, false)), 2, kPaper);
    const Path crown = tilt(smooth(
        {{256, 152}, {255, 126}, {268, 106}, {296, 96}, {328, 99}, {352, 112}, {363, 138}, {362, 168}, {352, 188}},
        false));
    const Path behind_ear = tilt(smooth({{350, 188}, {345, 178}, {346, 160}, {340, 140}}, false));
    // The two locks of the fringe meet in a blunt, rounded tip.
    const Path fringe = tilt(smooth({{338, 140}, {324, 128}, {306, 124}, {301, 129}, {298, 130}}, false)) +
                        tilt(smooth({{296, 130}, {293, 127}, {288, 125}, {274, 132}, {262, 148}}, false));
    fill(r, crown + behind_ear + fringe, kInk);
    // The fringe's edge inked over, so no sliver of face shows through it.
    stroke(r, fringe, 3, kInk);
    stroke(r, tilt(smooth({{316, 114}, {331, 120}, {347, 116}}, false)), 2, kPaper);
    // Strands combed back from the face towards the bun.
    stroke(r, tilt(smooth({{262, 140}, {270, 122}, {290, 110}, {314, 110}}, false)), 2, kPaper);
    stroke(r, tilt(smooth({{352, 178}, {356, 160}, {354, 138}, {346, 124}}, false)), 2, kPaper);
}

// The scene's area, which bounds every stroke so no curve strays past it.
constexpr int32_t kSceneLeft = 20, kSceneTop = 16, kSceneWidth = 360, kSceneHeight = 281;

// Her near ear, in front of the hair tucked behind it, where the glasses'
// arm ends, parted from the hair by a pixel of paper. The face's paper is
// laid again over the ear's own box, so the ear joins the cheek with no
// line between them.
void ear(LowLevelRenderer& r) {
    const Path shape = tilt(ellipse(345.5, 160, 6, 9));
    fill(r, inset(shape, -1), kPaper);
    paper_shape(r, shape, 2);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& p : shape)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    r.set_clip_rect(int32_t(x0) - 6, int32_t(y0) - 1, int32_t(x1 - x0) + 9, int32_t(y1 - y0) + 3);
    fill(r, inset(face_outline(), 2), kPaper);
    r.set_clip_rect(kSceneLeft, kSceneTop, kSceneWidth, kSceneHeight);
    stroke(r, tilt(smooth({{344.5, 155}, {347, 160}, {344.5, 165}}, false)), 1, kInk);
}

// Both lenses alike, round and well inside the face's outline, clear of
// the fringe and of the cheek's edge.
void glasses(LowLevelRenderer& r) {
    lens(r, 308, 154, 12, 12);
    lens(r, 281, 154, 12, 12);
    stroke(r, tilt(smooth({{292, 151}, {294.5, 148.5}, {297, 151}}, false)), 2, kInk);
    stroke(r, tilt(smooth({{319, 151}, {342, 152}}, false)), 2, kInk);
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
    eye(r, 307, 157.5);
    eye(r, 280.5, 157.5);
    // The nose starts below the lenses, so it stays clear of them.
    stroke(r, tilt(smooth({{288, 166}, {285, 171}, {289, 173}}, false)), 1, kInk);
    stroke(r, tilt(smooth({{281, 181}, {287, 183}, {293, 181}}, false)), 2, kInk);
}

// The lid stands with its back to us and hides the keys; her hands are
// behind it, only the near forearm showing as it goes there.
void laptop(LowLevelRenderer& r) {
    // A band of paper round the lid keeps its edge off the sweater.
    r.draw_filled_rounded_rectangle(186, 210, 91, 64, 7, kPaper);
    r.draw_filled_rounded_rectangle(188, 212, 87, 60, 5, kInk);
    r.draw_filled_rounded_rectangle(190, 214, 83, 56, 3, kPaper);
    // The base's back edge under the hinge, a little wider than the lid and
    // parted from the desk by a row of paper.
    paper_slab(r, {{184, 272}, {277, 272}, {277, 277}, {184, 277}});
    r.draw_filled_rectangle(184, 279, 95, 1, kPaper);
    // A small heart sticker on the lid.
    fill(r, ellipse(227.5, 237.5, 4.5, 4.5), kInk);
    fill(r, ellipse(235.5, 237.5, 4.5, 4.5), kInk);
    fill(r, {{223, 239}, {240, 239}, {231.5, 249}}, kInk);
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

// A lamp hanging over the cup on a thin cord, switched on.
void lamp(LowLevelRenderer& r) {
    r.draw_line(172, 16, 172, 62, kInk);
    paper_shape(r, smooth({{154, 80}, {158, 69}, {172, 62}, {186, 69}, {190, 80}, {172, 81}}, true), 2);
    stroke(r, smooth({{166.5, 81}, {168, 84.5}, {172, 86}, {176, 84.5}, {177.5, 81}}, false), 2, kInk);
    // Short rays round the bulb say that it is on.
    for (const double degrees : {20, 55, 90, 125, 160}) {
        const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        stroke(r, {{172 + 10 * c, 82 + 10 * s}, {172 + 15 * c, 82 + 15 * s}}, 2, kInk);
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
    r.draw_filled_rectangle(20, 289, 360, 6, Shade::dither(2));
    r.draw_filled_rectangle(20, 295, 360, 2, kInk);
}

}  // namespace

void draw_girl_at_desk(LowLevelRenderer& r) {
    r.set_clip_rect(kSceneLeft, kSceneTop, kSceneWidth, kSceneHeight);
    window(r);
    sill_plant(r);
    shelf(r);
    lamp(r);
    wall_clock(r);
    snapshot(r);
    torso(r);
    neck(r);
    jaw_shadow(r);
    face(r);
    hair(r);
    ear(r);
    glasses(r);
    features(r);
    desk(r);
    near_forearm(r);
    laptop(r);
    cup(r);
    r.reset_clip_rect();
}

}  // namespace quorrel
