// Every file format Quorrel reads and writes, in one include: PNG and PBM
// frames, PGM grey pictures, animated GIFs, .qfont bitmap fonts, and the
// limits readers keep. The .qfont file alone is quorrel/files/font_file.h,
// which needs no picture codec (link quorrel::fontfile).
#pragma once

#include <quorrel/files/atomic_file.h>
#include <quorrel/files/font_file.h>
#include <quorrel/files/gif_file.h>
#include <quorrel/files/grey_files.h>
#include <quorrel/files/image_files.h>
#include <quorrel/files/image_limits.h>
