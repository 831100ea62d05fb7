// Everything the headless library offers, in one include: frames without a
// window, the looks they are shown in, their files (PNG, PBM, GIF) and golden images.
#pragma once

#include "headless/frames.h"
#include "headless/gif_file.h"
#include "headless/golden.h"
#include "headless/image_files.h"
#include "headless/image_limits.h"
#include "headless/panel_look.h"
