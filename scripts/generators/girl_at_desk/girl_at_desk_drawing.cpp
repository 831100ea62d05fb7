// The built-in picture: a young woman at her laptop, cheek on one hand.
//
// Solid areas (hair, sweater, cup) are filled outlines with paper lines for
// their folds; paper areas (face, hands, laptop) are filled with paper over
// whatever lies behind, then outlined in ink. Parts are drawn back to front.
#include "scripts/generators/girl_at_desk/girl_at_desk_drawing.h"

#include <cmath>
#include <numbers>

#include <quorrel/renderer/low_level_renderer.h>
#include "scripts/generators/girl_at_desk/pen.h"

namespace quorrel {

namespace {

constexpr bool kInk = true;
constexpr bool kPaper = false;

void paper_shape(LowLevelRenderer& r, const Path& outline, int32_t line) {
    fill(r, outline, kPaper);
    stroke(r, outline, line, kInk, true);
}

void torso(LowLevelRenderer& r) {
    fill(r,
         smooth({{248, 228},
                 {262, 211},
                 {284, 201},
                 {324, 203},
                 {356, 204},
                 {380, 211},
                 {389, 228},
                 {390, 290},
                 {292, 290},
                 {276, 262}},
                true),
         kInk);
}

void far_arm(LowLevelRenderer& r) {
    fill(r,
         smooth({{254, 228}, {284, 232}, {302, 254}, {308, 276}, {302, 291}, {278, 286}, {266, 272}, {248, 250}}, true),
         kInk);
    // The back of the arm against the torso; in the command line's band it
    // passes through character 42, between the sleeve and the sweater.
    stroke(r, smooth({{288, 238}, {302, 258}, {306, 276}, {304, 290}}, false), 2, kPaper);
}

void neck(LowLevelRenderer& r) {
    paper_shape(r, smooth({{290, 186}, {314, 188}, {316, 210}, {302, 214}, {288, 210}}, true), 2);
    // A rolled collar hugging the neck.
    fill(r, smooth({{280, 210}, {302, 216}, {326, 208}, {328, 218}, {302, 226}, {278, 218}}, true), kInk);
    stroke(r, smooth({{280, 219}, {302, 227}, {328, 219}}, false), 1, kPaper);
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
    stroke(r, tilt(smooth({{323, 102}, {331, 96}, {340, 102}, {334, 111}}, false)), 1, kPaper);
    const Path crown = tilt(smooth(
        {{256, 152}, {255, 126}, {268, 106}, {296, 96}, {328, 99}, {352, 112}, {363, 138}, {363, 170}, {352, 197}},
        false));
    const Path behind_ear = tilt(smooth({{352, 197}, {341, 182}, {342, 158}, {338, 140}}, false));
    const Path fringe = tilt(smooth({{338, 140}, {324, 128}, {306, 124}, {298, 132}}, false)) +
                        tilt(smooth({{298, 132}, {290, 126}, {274, 132}, {262, 148}}, false));
    fill(r, crown + behind_ear + fringe, kInk);
    stroke(r, tilt(smooth({{316, 114}, {331, 120}, {347, 116}}, false)), 2, kPaper);
    // Strands combed back from the face towards the bun.
    stroke(r, tilt(smooth({{261, 140}, {270, 120}, {290, 109}, {314, 110}}, false)), 1, kPaper);
    stroke(r, tilt(smooth({{300, 123}, {310, 117}, {318, 117}}, false)), 1, kPaper);
    stroke(r, tilt(smooth({{350, 188}, {357, 162}, {355, 136}, {346, 122}}, false)), 1, kPaper);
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
    fill(r, smooth({{326, 212}, {354, 202}, {376, 244}, {390, 272}, {390, 290}, {360, 290}}, true), kInk);
    // The forearm's two edges, meeting the upper arm at the elbow.
    stroke(r, smooth({{328, 214}, {344, 250}, {356, 276}, {360, 290}}, false), 2, kPaper);
    stroke(r, smooth({{357, 214}, {368, 238}, {378, 262}, {382, 284}}, false), 2, kPaper);
    // Ribbed cuff, and the folds of the sleeve bunched at the elbow. The edges
    // and folds leave paper in each command-line cell right of the torso.
    stroke(r, {{329, 220}, {355, 209}}, 1, kPaper);
    stroke(r, {{331, 225}, {357, 214}}, 1, kPaper);
    stroke(r, {{360, 258}, {367, 270}, {364, 278}, {362, 284}}, 1, kPaper);
    stroke(r, smooth({{369, 255}, {377, 268}, {374, 282}}, false), 1, kPaper);
}

void propping_hand(LowLevelRenderer& r) {
    // A loose fist under the cheek: three curled fingers against the face,
    // the back of the hand, then the wrist.
    const Path fingers = smooth({{318, 199}, {315, 192}, {320, 188}}, false) +
                         smooth({{320, 188}, {318, 181}, {324, 178}}, false) +
                         smooth({{324, 178}, {324, 171}, {332, 169}}, false);
    const Path back =
        smooth({{332, 169}, {345, 169}, {354, 180}, {356, 196}, {346, 208}, {332, 212}, {322, 205}}, false);
    paper_shape(r, fingers + back, 2);
    stroke(r, smooth({{320, 189}, {326, 191}, {331, 190}}, false), 1, kInk);
    stroke(r, smooth({{324, 179}, {330, 181}, {335, 180}}, false), 1, kInk);
}

void laptop(LowLevelRenderer& r) {
    // The back of the lid, its rim turned towards her, and the keyboard deck.
    paper_shape(r, {{193, 277}, {180, 192}, {250, 186}, {263, 269}}, 3);
    fill(r, {{250, 186}, {257, 189}, {270, 268}, {263, 269}}, kInk);
    // A small heart sticker on the lid.
    fill(r, ellipse(214.5, 226.5, 4.5, 4.5), kInk);
    fill(r, ellipse(222.5, 225.5, 4.5, 4.5), kInk);
    fill(r, {{210, 228}, {227, 227}, {220, 238}}, kInk);
    // The deck runs in under her hand; its end hides in the sleeve.
    paper_shape(r, {{188, 278}, {266, 268}, {282, 271}, {206, 284}}, 2);
    fill(r, {{206, 284}, {282, 271}, {282, 275}, {207, 288}}, kInk);
}

void typing_hand(LowLevelRenderer& r) {
    // Seen from the side: the back of the hand, fingertips resting on the keys.
    const Path back = smooth({{281, 258}, {270, 255}, {258, 257}, {250, 262}, {247, 267}}, false);
    const Path tips = smooth({{247, 267}, {246, 271}, {250, 272}}, false) +
                      smooth({{250, 272}, {251, 276}, {256, 275}}, false) +
                      smooth({{256, 275}, {259, 278}, {264, 276}}, false);
    const Path palm = smooth({{264, 276}, {272, 277}, {281, 277}}, false);
    paper_shape(r, back + tips + palm, 2);
    stroke(r, smooth({{258, 262}, {255, 267}, {250, 271}}, false), 1, kInk);
    stroke(r, smooth({{264, 264}, {260, 270}, {256, 274}}, false), 1, kInk);
}

// A tall tumbler with a domed lid and a straw. Its left edge starts the ink
// of the command line's band at column 147, and the highlight falls on the
// band's characters 20 and 21, so only 22 to 24 vanish wholly in the cup.
void cup(LowLevelRenderer& r) {
    stroke(r, smooth({{171, 198}, {174, 180}, {187, 163}}, false), 4, kInk);
    r.draw_filled_ellipse(167, 204, 24, 9, kInk);
    fill(r, {{143, 208}, {191, 208}, {184, 288}, {148, 288}}, kInk);
    r.draw_line(143, 209, 191, 209, kPaper);
    stroke(r, {{154, 218}, {157, 282}}, 3, kPaper);
}

void desk(LowLevelRenderer& r) {
    r.draw_filled_rectangle(143, 288, 246, 3, kInk);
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
