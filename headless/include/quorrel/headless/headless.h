// Everything the headless library offers, in one include: frames without a
// window, refresh sequences through the panel model, golden images; and,
// since they come with it, the panel library (quorrel/panel/panel.h: the
// panel, its pictures and looks) and the file formats (quorrel/files/files.h).
#pragma once

#include <quorrel/files/files.h>
#include <quorrel/headless/frame_info.h>
#include <quorrel/headless/frames.h>
#include <quorrel/headless/golden.h>
#include <quorrel/headless/grey_golden.h>
#include <quorrel/headless/refresh_sequence.h>
#include <quorrel/panel/panel.h>
