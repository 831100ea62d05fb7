// Everything the headless library offers, in one include: frames without a
// window, the looks they are shown in, their files (PNG, PBM, GIF) and golden images.
#pragma once

#include <quorrel/headless/frames.h>
#include <quorrel/files/gif_file.h>
#include <quorrel/headless/golden.h>
#include <quorrel/files/image_files.h>
#include <quorrel/files/image_limits.h>
#include <quorrel/panel/panel_look.h>

namespace quorrel {}  // namespace quorrel
