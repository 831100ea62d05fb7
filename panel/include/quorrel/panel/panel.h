// Everything the panel library offers, in one include: the default panel,
// how it is mounted, which refreshes are inverted, and the e-paper model.
#pragma once

#include <quorrel/panel/default_panel.h>
#include <quorrel/panel/epaper_model.h>
#include <quorrel/panel/mount.h>
#include <quorrel/panel/refresh_schedule.h>
