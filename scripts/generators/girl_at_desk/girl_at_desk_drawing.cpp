// The built-in picture: a young woman at her laptop, cheek on one hand.
//
// Solid areas (hair, sweater, cup) are filled outlines with paper lines for
// their folds, two pixels wide so they never break into dashes; paper areas
// (face, hands, laptop) are ink shapes filled with paper inside an even
// outline. Parts are drawn back to front.
#include "scripts/generators/girl_at_desk/girl_at_desk_drawing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>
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

    // A `halo` of paper round the outline parts the shape from whatever ink
    // lies behind it (hair, a finger further back).
    // The halo only reaches from column `halo_from` rightwards.
    void draw(LowLevelRenderer& r, double line, int32_t halo = 0, int32_t halo_from = -1000) const {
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
                    if (near && x >= halo_from) r.set_pixel(x, y, kPaper);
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

// A finger curling from its knuckle through `bend` to its tip: discs along
// the curve, so it has one outline however it bends.
void add_finger(Silhouette& s, Point knuckle, Point bend, Point tip, double radius) {
    for (int i = 0; i <= 12; ++i) {
        const double t = i / 12.0, u = 1 - t;
        const Point c = {u * u * knuckle.x + 2 * u * t * bend.x + t * t * tip.x,
                         u * u * knuckle.y + 2 * u * t * bend.y + t * t * tip.y};
        s.add(c, radius, radius);
    }
}

// A shelf on the wall above her, a few books and a potted plant on it, so
// the scene fills its corner rather than hugging the desk.
void shelf(LowLevelRenderer& r) {
    // Books: solid spines with paper bands, the last one leaning on the rest.
    r.draw_filled_rectangle(268, 34, 9, 28, kInk);
    r.draw_filled_rectangle(279, 39, 7, 23, kInk);
    r.draw_filled_rectangle(288, 31, 10, 31, kInk);
    fill(r, {{300, 62}, {308, 62}, {320, 37}, {312, 34}}, kInk);
    // Bands across the spines stop short of their edges, so each book stays
    // one shape.
    for (int32_t y : {38, 56}) {
        r.draw_filled_rectangle(270, y, 5, 2, kPaper);
        r.draw_filled_rectangle(290, y - 2, 6, 2, kPaper);
    }
    r.draw_filled_rectangle(281, 44, 3, 2, kPaper);
    // The pot, and leaves on short stems.
    for (const auto& leaf : {ellipse(351, 37, 4, 8), ellipse(362, 32, 4.5, 10), ellipse(373, 37, 4, 8)})
        fill(r, leaf, kInk);
    stroke(r, smooth({{362, 40}, {362, 47}}, false), 2, kInk);
    stroke(r, smooth({{353, 43}, {357, 48}}, false), 2, kInk);
    stroke(r, smooth({{370, 45}, {367, 48}}, false), 2, kInk);
    paper_slab(r, {{348, 47}, {376, 47}, {373, 62}, {351, 62}});
    stroke(r, {{349, 51}, {375, 51}}, 2, kInk);
    // The board and its brackets.
    paper_slab(r, {{262, 62}, {388, 62}, {388, 67}, {262, 67}});
    fill(r, {{274, 67}, {281, 67}, {274, 75}}, kInk);
    fill(r, {{369, 67}, {376, 67}, {376, 75}}, kInk);
}

void torso(LowLevelRenderer& r) {
    fill(r,
         smooth({{246, 232},
                 {260, 213},
                 {284, 202},
                 {324, 203},
                 {352, 205},
                 {368, 213},
                 {373, 229},
                 {374, 248},
                 {372, 268},
                 {370, 289},
                 {330, 289},
                 {292, 289},
                 {276, 262}},
                true),
         kInk);
}

void far_arm(LowLevelRenderer& r) {
    fill(r,
         smooth({{252, 228}, {284, 232}, {302, 254}, {308, 276}, {302, 289}, {262, 284}, {254, 262}, {250, 240}}, true),
         kInk);
    // The back of the arm against the torso; in the command line's band it
    // passes through character 42, between the sleeve and the sweater.
    stroke(r, smooth({{290, 240}, {302, 258}, {306, 276}, {306, 282}}, false), 2, kPaper);
}

void neck(LowLevelRenderer& r) {
    paper_shape(r, smooth({{290, 186}, {314, 188}, {316, 210}, {302, 214}, {288, 210}}, true), 2);
    // The jaw's shadow across the top of the neck, so the neck stands apart
    // from the face and the collar.
    fill(r, smooth({{289, 186}, {316, 186}, {316, 194}, {302, 198}, {289, 194}}, true), kInk);
    // A rolled collar hugging the neck.
    fill(r, smooth({{280, 210}, {302, 216}, {326, 208}, {328, 218}, {302, 226}, {278, 218}}, true), kInk);
    stroke(r, smooth({{281, 219}, {302, 226}, {327, 218}}, false), 2, kPaper);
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
        out.push_back({kNeck.x + dx * std::cos(kTilt) - dy * std::sin(kTilt),
                       kNeck.y + dx * std::sin(kTilt) + dy * std::cos(kTilt) - kLift});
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

void glasses(LowLevelRenderer& r) {
    lens(r, 307.5, 153.5, 14.5, 14.5);
    lens(r, 274.5, 152.5, 12, 13.5);
    stroke(r, tilt(smooth({{286, 150}, {289, 147}, {293, 150}}, false)), 2, kInk);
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
    eye(r, 303.5, 157.5);
    eye(r, 271.5, 157.5);
    // The nose starts below the lenses, so it stays clear of them.
    stroke(r, tilt(smooth({{288, 166}, {285, 171}, {289, 173}}, false)), 1, kInk);
    stroke(r, tilt(smooth({{281, 181}, {287, 183}, {293, 181}}, false)), 2, kInk);
}

void near_arm(LowLevelRenderer& r) {
    // The forearm's one contour: from the cuff at the wrist down the inner
    // edge, round the elbow resting on the desk and up the outer edge.
    stroke(r,
           smooth({{331, 214},
                   {337, 240},
                   {345, 264},
                   {352, 280},
                   {360, 284},
                   {366, 276},
                   {366, 252},
                   {361, 230},
                   {352, 213}},
                  false),
           2, kPaper);
}

void propping_hand(LowLevelRenderer& r) {
    // A loose fist under the jaw, its back to us: one rounded block whose
    // folded fingers are parted by bold creases, the thumb folded across
    // its top. Against the cheek its ink outline alone parts it from the
    // face; towards the hair a paper halo keeps its edge clear.
    Silhouette fist;
    fist.add(capsule({324, 180.5}, {348, 180}, 4.5))
        .add(capsule({322, 188}, {349, 187.5}, 4.5))
        .add(capsule({322.5, 195.5}, {349, 195}, 4.5))
        .add(capsule({324.5, 203}, {348, 202.5}, 4.5))
        .add({{340, 176}, {354, 180}, {354, 205}, {344, 208}});
    fist.draw(r, 2, 2, 341);
    for (const double y : {184.0, 191.5, 199.0}) stroke(r, {{318, y}, {337, y - 0.5}}, 2, kInk);
    Silhouette thumb;
    thumb.add(capsule({350.5, 183}, {333, 176.5}, 3.5));
    thumb.draw(r, 2);
    // A paper cuff round the wrist, so the hand ends at a clear band.
    paper_slab(r, {{327, 207}, {352, 204}, {354, 213}, {329, 216}});
}

void laptop(LowLevelRenderer& r) {
    // The base mostly hidden behind the lid, which stands on the hinge with
    // its back to us and its edge showing; only the base's near end shows on
    // her side, under her fingertips. A paper gap parts its front edge from
    // the desk line, so the two do not blur into stacked stripes.
    paper_slab(r, {{186, 276}, {272, 276}, {276, 281}, {186, 281}});
    fill(r, {{186, 281}, {277, 281}, {277, 284}, {186, 284}}, kInk);
    paper_slab(r, {{249, 222}, {256, 226}, {256, 276}, {249, 276}});
    paper_slab(r, {{189, 222}, {250, 222}, {250, 271}, {189, 271}});
    // The hinge between lid and base.
    fill(r, capsule({191, 273.5}, {254, 273.5}, 2.5), kInk);
    // A small heart sticker on the lid.
    fill(r, ellipse(215.5, 242.5, 4.5, 4.5), kInk);
    fill(r, ellipse(223.5, 242.5, 4.5, 4.5), kInk);
    fill(r, {{211, 244}, {228, 244}, {219.5, 254}}, kInk);
}

void typing_hand(LowLevelRenderer& r) {
    // The hand reaching over the keys from her side: the back of the hand
    // runs from the cuff to the knuckles, and three fingertips rest on the
    // base's near edge, each with its own outline so dark lines part them.
    auto finger = [](double x, double t) {
        const double u = 1 - t;
        return Point{u * u * (x + 6) + 2 * u * t * x + t * t * x, u * u * 258 + 2 * u * t * 264 + t * t * 273};
    };
    Silhouette hand;
    for (const double x : {276.5, 268.0, 259.5}) add_finger(hand, finger(x, 0), {x, 264}, finger(x, 1), 4.6);
    hand.add({281, 256}, 11, 7).add(capsule({285, 255}, {296, 256}, 8));
    hand.draw(r, 2);
    for (const double x : {263.75, 272.25}) {
        Path gap;
        for (int i = 3; i <= 12; ++i) gap.push_back(finger(x, i / 12.0));
        gap.push_back({gap.back().x, gap.back().y + 5});
        stroke(r, gap, 2, kInk);
    }
    // The cuff, its rib a paper line.
    fill(r, smooth({{294, 245}, {301, 244}, {304, 258}, {302, 270}, {295, 268}}, true), kInk);
    stroke(r, smooth({{298, 247}, {300, 257}, {298, 266}}, false), 2, kPaper);
}

// A tumbler with a domed lid and a straw, paper inside its outline with a
// solid sleeve, so it stays lighter than the figure. Its left edge starts
// the ink of the command line's band at column 147.
void cup(LowLevelRenderer& r) {
    stroke(r, {{166, 228}, {170, 214}, {178, 206}}, 3, kInk);
    fill(r, {{145, 236}, {182, 236}, {179, 288}, {148, 288}}, kInk);
    fill(r, {{147.1, 238}, {179.9, 238}, {177.1, 286}, {150, 286}}, kPaper);
    fill(r, {{146, 250}, {181, 250}, {180, 266}, {147, 266}}, kInk);
    fill(r, ellipse(163.5, 233, 19.5, 6.5), kInk);
    r.draw_line(143, 237, 184, 237, kPaper);
    stroke(r, {{153, 241}, {154, 247}}, 2, kInk);
}

// A lamp hanging over the cup on a thin cord, and a clock on the wall
// beside it: little ink, so the wall left of the shelf is not bare and the
// scene's weight is not all on the right.
void lamp(LowLevelRenderer& r) {
    r.draw_line(172, 20, 172, 62, kInk);
    paper_shape(r, smooth({{154, 80}, {158, 69}, {172, 62}, {186, 69}, {190, 80}, {172, 81}}, true), 2);
    stroke(r, smooth({{166.5, 81}, {168, 84.5}, {172, 86}, {176, 84.5}, {177.5, 81}}, false), 2, kInk);
}

void wall_clock(LowLevelRenderer& r) {
    paper_shape(r, ellipse(226, 50, 12, 12), 2);
    r.draw_line(226, 50, 226, 42, kInk);
    r.draw_line(226, 50, 231, 53, kInk);
    for (const auto& [x, y] : {std::pair{226, 40}, {226, 59}, {216, 50}, {235, 50}}) r.set_pixel(x, y, kInk);
}

void desk(LowLevelRenderer& r) {
    // The desk runs well to the left, under the command line, so the scene
    // stands on it rather than floating.
    r.draw_filled_rectangle(24, 288, 368, 3, kInk);
    r.draw_filled_rectangle(24, 291, 368, 2, kPaper);
    r.draw_filled_rectangle(24, 293, 368, 2, kInk);
}

}  // namespace

// The figure's area bounds every stroke, so no curve strays past it.
void draw_girl_at_desk(LowLevelRenderer& r) {
    r.set_clip_rect(24, 20, 368, 275);
    shelf(r);
    lamp(r);
    wall_clock(r);
    torso(r);
    far_arm(r);
    neck(r);
    face(r);
    hair(r);
    glasses(r);
    features(r);
    near_arm(r);
    propping_hand(r);
    laptop(r);
    typing_hand(r);
    cup(r);
    desk(r);
    r.reset_clip_rect();
}

}  // namespace quorrel
