// The built-in picture: a young woman at her laptop, cheek on one hand.
//
// Solid areas (hair, sweater, cup) are filled outlines with paper lines for
// their folds; paper areas (face, hands, laptop) are filled with paper over
// whatever lies behind, then outlined in ink. Parts are drawn back to front.
#include "tools/girl_at_desk/girl_at_desk_drawing.h"

#include "renderer/low_level_renderer.h"
#include "tools/girl_at_desk/pen.h"

namespace {

constexpr bool kInk = true;
constexpr bool kPaper = false;

void paper_shape(LowLevelRenderer& r, const Path& outline, int32_t line) {
    fill(r, outline, kPaper);
    stroke(r, outline, line, kInk, true);
}

void torso(LowLevelRenderer& r) {
    fill(r,
         smooth({{250, 230}, {262, 214}, {284, 203}, {324, 205}, {356, 206}, {378, 213}, {388, 230}, {390, 290},
                 {292, 290}, {276, 262}},
                true),
         kInk);
}

void far_arm(LowLevelRenderer& r) {
    fill(r,
         smooth({{256, 230}, {284, 236}, {300, 256}, {306, 276}, {300, 290}, {278, 284}, {268, 270}, {250, 250}},
                true),
         kInk);
    stroke(r, smooth({{288, 238}, {302, 258}, {306, 276}, {304, 290}}, false), 2, kPaper);
}

void neck(LowLevelRenderer& r) {
    paper_shape(r, smooth({{290, 186}, {314, 188}, {316, 210}, {302, 214}, {288, 210}}, true), 2);
    // A rolled collar hugging the neck.
    fill(r, smooth({{280, 210}, {302, 216}, {326, 208}, {328, 218}, {302, 226}, {278, 218}}, true), kInk);
    stroke(r, smooth({{280, 219}, {302, 227}, {328, 219}}, false), 1, kPaper);
}

void face(LowLevelRenderer& r) {
    paper_shape(r,
                smooth({{268, 120}, {260, 136}, {258, 152}, {259, 166}, {266, 181}, {280, 193}, {298, 196},
                        {318, 190}, {334, 174}, {340, 150}, {334, 122}, {304, 108}},
                       true),
                2);
}

void hair(LowLevelRenderer& r) {
    // Bun first, so the head's outline passes in front of its lower edge.
    r.draw_filled_circle(331, 105, 15, kInk);
    stroke(r, smooth({{323, 101}, {331, 96}, {339, 102}, {333, 110}}, false), 1, kPaper);
    const Path crown = smooth({{256, 152}, {256, 126}, {270, 107}, {296, 97}, {326, 101}, {350, 114}, {360, 140},
                               {360, 170}, {350, 196}},
                              false);
    const Path behind_ear = smooth({{350, 196}, {340, 182}, {342, 158}, {338, 140}}, false);
    const Path fringe = smooth({{338, 140}, {324, 128}, {306, 124}, {298, 132}}, false) +
                        smooth({{298, 132}, {290, 126}, {274, 132}, {262, 148}}, false);
    fill(r, crown + behind_ear + fringe, kInk);
    // Strands combed from the parting towards the bun and over the brow.
    stroke(r, smooth({{316, 106}, {294, 108}, {274, 118}, {264, 134}}, false), 1, kPaper);
    stroke(r, smooth({{322, 107}, {342, 115}, {354, 134}}, false), 1, kPaper);
    stroke(r, smooth({{353, 146}, {352, 168}, {345, 188}}, false), 1, kPaper);
}

void ear(LowLevelRenderer& r) {
    paper_shape(r, smooth({{337, 148}, {344, 146}, {346, 156}, {340, 166}, {335, 162}}, true), 2);
}

void glasses(LowLevelRenderer& r) {
    ring(r, 307, 153, 14, 2, kInk, kPaper);
    r.draw_filled_ellipse(274, 152, 12, 13, kInk);
    r.draw_filled_ellipse(274, 152, 10, 11, kPaper);
    stroke(r, smooth({{286, 150}, {289, 147}, {293, 150}}, false), 2, kInk);
    stroke(r, smooth({{321, 151}, {338, 152}}, false), 2, kInk);
}

void features(LowLevelRenderer& r) {
    // Eyes glancing down at the screen, under relaxed lids.
    r.draw_filled_ellipse(302, 157, 2, 3, kInk);
    r.draw_filled_ellipse(270, 156, 2, 3, kInk);
    stroke(r, smooth({{296, 154}, {302, 151}, {309, 153}}, false), 2, kInk);
    stroke(r, smooth({{265, 153}, {270, 150}, {276, 152}}, false), 2, kInk);
    stroke(r, smooth({{288, 160}, {283, 170}, {288, 172}}, false), 1, kInk);
    stroke(r, smooth({{281, 181}, {287, 183}, {293, 181}}, false), 2, kInk);
    for (int32_t i = 0; i < 3; ++i) r.draw_line(311 + 4 * i, 175, 314 + 4 * i, 171, kInk);
}

void near_arm(LowLevelRenderer& r) {
    fill(r, smooth({{326, 212}, {354, 202}, {376, 244}, {390, 272}, {390, 290}, {360, 290}}, true), kInk);
    // The forearm's two edges, meeting the upper arm at the elbow.
    stroke(r, smooth({{328, 214}, {344, 250}, {356, 276}, {360, 290}}, false), 2, kPaper);
    stroke(r, smooth({{357, 214}, {368, 238}, {378, 262}, {382, 284}}, false), 2, kPaper);
    // Ribbed cuff, and the folds of the sleeve bunched at the elbow.
    stroke(r, {{329, 220}, {355, 209}}, 1, kPaper);
    stroke(r, {{331, 225}, {357, 214}}, 1, kPaper);
    stroke(r, {{360, 258}, {367, 270}, {364, 278}, {362, 284}}, 1, kPaper);
    stroke(r, smooth({{369, 255}, {377, 268}, {374, 282}}, false), 1, kPaper);
}

void propping_hand(LowLevelRenderer& r) {
    // A loose fist under the cheek: knuckles against the face, then the wrist.
    const Path knuckles = smooth({{318, 196}, {316, 188}, {321, 184}}, false) +
                          smooth({{321, 184}, {320, 176}, {327, 173}}, false) +
                          smooth({{327, 173}, {328, 166}, {337, 165}}, false);
    const Path back = smooth({{337, 165}, {350, 170}, {356, 186}, {354, 202}, {334, 212}, {322, 204}}, false);
    paper_shape(r, knuckles + back, 2);
    stroke(r, {{321, 185}, {330, 187}}, 1, kInk);
    stroke(r, {{327, 174}, {335, 177}}, 1, kInk);
    stroke(r, smooth({{322, 196}, {330, 197}, {336, 194}}, false), 1, kInk);
}

void laptop(LowLevelRenderer& r) {
    // The back of the lid, its rim turned towards her, and the keyboard deck.
    paper_shape(r, {{192, 280}, {180, 192}, {250, 186}, {264, 274}}, 3);
    fill(r, {{250, 186}, {257, 189}, {271, 273}, {264, 274}}, kInk);
    // A small heart sticker on the lid.
    r.draw_filled_circle(214, 226, 4, kInk);
    r.draw_filled_circle(222, 225, 4, kInk);
    r.draw_filled_triangle(210, 228, 226, 227, 219, 238, kInk);
    paper_shape(r, {{186, 280}, {270, 272}, {298, 276}, {204, 286}}, 2);
    fill(r, {{204, 285}, {298, 275}, {299, 279}, {205, 289}}, kInk);
}

void typing_hand(LowLevelRenderer& r) {
    // Seen from the side: the back of the hand, fingers curled onto the keys.
    paper_shape(r,
                smooth({{281, 260}, {268, 256}, {256, 258}, {248, 265}, {247, 272}, {254, 275}, {268, 276},
                        {281, 277}},
                       true),
                2);
    stroke(r, smooth({{258, 262}, {254, 267}, {255, 272}}, false), 1, kInk);
    stroke(r, smooth({{266, 262}, {262, 268}, {263, 273}}, false), 1, kInk);
}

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
