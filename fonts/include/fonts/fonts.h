// The thirteen built-in column fonts under their plain names: code that says
// font_SUPERDIG and includes "fonts/fonts.h" compiles as it always has. New
// code includes <quorrel/fonts/fonts.h> and says quorrel::.
#pragma once

#include <quorrel/fonts/fonts.h>

using quorrel::font_5x5;
using quorrel::font_7linedigital;
using quorrel::font_acme_5_outlines;
using quorrel::font_aztech;
using quorrel::font_Blokus;
using quorrel::font_BMplain;
using quorrel::font_crackers;
using quorrel::font_haiku;
using quorrel::font_HISKYF21;
using quorrel::font_Minimum;
using quorrel::font_sloth;
using quorrel::font_SUPERDIG;
using quorrel::font_zxpix;
