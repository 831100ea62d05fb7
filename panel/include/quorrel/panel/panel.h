// Everything the panel library offers, in one include: the default panel,
// how it is mounted, which refreshes are inverted, the e-paper model, and the
// pictures of a panel (packed rasters, grey levels, the looks they are shown in).
#pragma once

#include <quorrel/panel/default_panel.h>
#include <quorrel/panel/epaper_model.h>
#include <quorrel/panel/grey_image.h>
#include <quorrel/panel/mount.h>
#include <quorrel/panel/packed_raster.h>
#include <quorrel/panel/panel_look.h>
#include <quorrel/panel/refresh_schedule.h>
