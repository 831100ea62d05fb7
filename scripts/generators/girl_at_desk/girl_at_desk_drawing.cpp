// The built-in picture: a young woman at her laptop, cheek on one hand.
//
// Solid areas (hair, sweater, cup) are filled outlines with paper lines for
// their folds, two pixels wide so they never break into dashes; paper areas
// (face, hands, laptop) are ink shapes filled with paper inside an even
// outline. Parts are drawn back to front.
#include "scripts/generators/girl_at_desk/girl_at_desk_drawing.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>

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

// Pixel art placed as drawn, row by row from (left, top): '#' is ink, '.'
// paper, and a space leaves what lies behind.
void sprite(LowLevelRenderer& r, int32_t left, int32_t top, std::initializer_list<std::string_view> rows) {
    int32_t y = top;
    for (std::string_view row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i] != ' ') r.set_pixel(left + static_cast<int32_t>(i), y, row[i] == '#' ? kInk : kPaper);
        ++y;
    }
}

// Straight-edged parts take their outline from the renderer's own lines,
// whose steps are even.
void paper_slab(LowLevelRenderer& r, const Path& corners) {
    fill(r, corners, kPaper);
    stroke(r, corners, 2, kInk, true);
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
         smooth({{252, 228}, {284, 232}, {302, 254}, {308, 276}, {302, 289}, {284, 282}, {282, 250}, {256, 246}}, true),
         kInk);
    // The back of the arm against the torso; in the command line's band it
    // passes through character 42, between the sleeve and the sweater.
    stroke(r, smooth({{290, 240}, {302, 258}, {306, 276}, {305, 287}}, false), 2, kPaper);
}

void neck(LowLevelRenderer& r) {
    paper_shape(r, smooth({{290, 186}, {314, 188}, {316, 210}, {302, 214}, {288, 210}}, true), 2);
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
                                 {334, 174},
                                 {340, 150},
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
    const Path behind_ear = tilt(smooth({{352, 197}, {341, 182}, {342, 158}, {338, 140}}, false));
    const Path fringe = tilt(smooth({{338, 140}, {324, 128}, {306, 124}, {298, 132}}, false)) +
                        tilt(smooth({{298, 132}, {290, 126}, {274, 132}, {262, 148}}, false));
    fill(r, crown + behind_ear + fringe, kInk);
    // The fringe's edge inked over, so no sliver of face shows through it.
    stroke(r, fringe, 3, kInk);
    stroke(r, tilt(smooth({{316, 114}, {331, 120}, {347, 116}}, false)), 2, kPaper);
    // Strands combed back from the face towards the bun.
    stroke(r, tilt(smooth({{262, 140}, {270, 122}, {290, 110}, {314, 110}}, false)), 2, kPaper);
    stroke(r, tilt(smooth({{350, 186}, {356, 162}, {354, 138}, {346, 124}}, false)), 2, kPaper);
}

void ear(LowLevelRenderer& r) {
    paper_shape(r, tilt(smooth({{337, 148}, {344, 146}, {346, 156}, {340, 166}, {335, 162}}, true)), 2);
}

void glasses(LowLevelRenderer& r) {
    lens(r, 307.5, 153.5, 14.5, 14.5);
    lens(r, 274.5, 152.5, 12, 13.5);
    stroke(r, tilt(smooth({{286, 150}, {289, 147}, {293, 150}}, false)), 2, kInk);
    stroke(r, tilt(smooth({{321, 151}, {338, 152}}, false)), 2, kInk);
}

void features(LowLevelRenderer& r) {
    // Eyes glancing down at the screen, under relaxed lids.
    fill(r, tilt(ellipse(302.5, 157.5, 2.2, 3)), kInk);
    fill(r, tilt(ellipse(270.5, 156.5, 2.2, 3)), kInk);
    stroke(r, tilt(smooth({{296, 154}, {302, 151}, {309, 153}}, false)), 2, kInk);
    stroke(r, tilt(smooth({{265, 153}, {270, 150}, {276, 152}}, false)), 2, kInk);
    stroke(r, tilt(smooth({{288, 160}, {283, 170}, {288, 172}}, false)), 1, kInk);
    stroke(r, tilt(smooth({{281, 181}, {287, 183}, {293, 181}}, false)), 2, kInk);
    for (double i = 0; i < 3; ++i) stroke(r, tilt({{311 + 4 * i, 175}, {314 + 4 * i, 171}}), 1, kInk);
}

void near_arm(LowLevelRenderer& r) {
    // The forearm rises from the elbow on the desk to the fist; its edges are
    // paper lines, the inner one passing character 49 of the command line.
    stroke(r, smooth({{331, 220}, {343, 246}, {352, 266}, {355, 287}}, false), 2, kPaper);
    stroke(r, smooth({{355, 214}, {361, 236}, {364, 258}, {364, 287}}, false), 2, kPaper);
}

void propping_hand(LowLevelRenderer& r) {
    // A fist under the jaw: the thumb raised along the cheek, four curled
    // fingers stacked under it (smaller towards the little finger), the back
    // of the hand behind them and the wrist going into a ribbed cuff.
    paper_shape(
        r,
        smooth({{336, 172}, {350, 170}, {358, 180}, {359, 198}, {353, 211}, {340, 215}, {332, 204}, {332, 184}}, true),
        2);
    const double radius[4] = {4.5, 4, 4, 3.5};
    for (int i = 3; i >= 0; --i) {
        const double y = 181 + 8.5 * i - (i == 3 ? 1 : 0);
        outlined_capsule(r, {324 + 1.5 * i, y}, {334 + 0.5 * i, y + 1}, radius[i], 2);
    }
    outlined_capsule(r, {338, 178}, {328, 164}, 3, 2);
    // Cuff
    fill(r, smooth({{328, 215}, {342, 218}, {358, 209}, {361, 218}, {342, 227}, {329, 223}}, true), kInk);
    stroke(r, smooth({{330, 220}, {343, 222}, {359, 214}}, false), 2, kPaper);
}

void laptop(LowLevelRenderer& r) {
    // The back of the lid, its rim towards her and, under the hinge, the edge
    // of the base; the keyboard lies behind the lid, reaching out on her side.
    paper_slab(r, {{252, 268}, {282, 264}, {282, 279}, {256, 283}});
    paper_slab(r, {{201, 280}, {256, 275}, {256, 284}, {201, 287}});
    paper_slab(r, {{201, 281}, {198, 196}, {246, 190}, {250, 276}});
    stroke(r, {{253, 193}, {257, 275}}, 2, kPaper);
    fill(r, {{246, 190}, {252, 193}, {256, 275}, {250, 276}}, kInk);
    // A small heart sticker on the lid.
    fill(r, ellipse(219.5, 231.5, 4.5, 4.5), kInk);
    fill(r, ellipse(227.5, 231.5, 4.5, 4.5), kInk);
    fill(r, {{215, 233}, {232, 233}, {223.5, 243}}, kInk);
}

void typing_hand(LowLevelRenderer& r) {
    // The back of the hand leaves the cuff and four fingers bend down onto
    // the keys, placed pixel by pixel: at this size a curve cannot round
    // each fingertip and keep the creases between them one pixel wide.
    // clang-format off
    sprite(r, 258, 244, {
                          "      ##########         ",
                          "    ##..........###      ",
                          "   #...............##    ",
                          "  ##.................#   ",
                          " ##...................#  ",
                          " #.....................# ",
                          "##.....................# ",
                          "##......................#",
                          "##......................#",
                          "##......................#",
                          "##......................#",
                          "##......................#",
                          "##......................#",
                          "##......................#",
                          "##......................#",
                          "##......................#",
                          "##......................#",
                          "##......#.....#.....#...#",
                          "##......#.....#.....#...#",
                          "##.....#......#......#..#",
                          "##.....#.....#.......#..#",
                          "##.....#.....#......#...#",
                          "##.....#.....#......#...#",
                          "##.....#.....#......#...#",
                          "##.....#.....#......#...#",
                          "##.....#.....#......#..##",
                          "##.....#.....#......#..# ",
                          "##.....#.....#......#..# ",
                          "##.....#.....#......#.## ",
                          " #.....#.....#......#.#  ",
                          " ##...###...###....###   ",
                          "  #####  #...# #...##    ",
                          "          ###   ###      ",
    });
    // clang-format on
    // The cuff, its rib a paper line.
    fill(r, smooth({{284, 244}, {292, 242}, {294, 262}, {290, 270}, {283, 270}}, true), kInk);
    stroke(r, smooth({{288, 246}, {289, 256}, {288, 266}}, false), 2, kPaper);
}

// A tall tumbler with a domed lid and a straw. Its left edge starts the ink
// of the command line's band at column 147, and the highlight falls on the
// band's characters 20 and 21, so only 22 to 24 vanish wholly in the cup.
void cup(LowLevelRenderer& r) {
    stroke(r, {{170, 200}, {175, 180}, {185, 170}}, 3, kInk);
    fill(r, ellipse(167, 204.5, 24.3, 9), kInk);
    fill(r, {{144, 208}, {190, 208}, {184, 288}, {148, 288}}, kInk);
    r.draw_line(143, 209, 191, 209, kPaper);
    stroke(r, {{154, 218}, {157, 282}}, 3, kPaper);
}

void desk(LowLevelRenderer& r) {
    r.draw_filled_rectangle(143, 288, 246, 3, kInk);
    r.draw_filled_rectangle(143, 291, 246, 2, kPaper);
    r.draw_filled_rectangle(143, 293, 246, 2, kInk);
}

}  // namespace

// The figure's area bounds every stroke, so no curve strays past it.
void draw_girl_at_desk(LowLevelRenderer& r) {
    r.set_clip_rect(143, 90, 246, 205);
    torso(r);
    far_arm(r);
    neck(r);
    face(r);
    hair(r);
    ear(r);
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
