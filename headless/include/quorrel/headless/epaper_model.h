// Moved to the panel library; this name still works.
#pragma once

#include <quorrel/panel/epaper_model.h>
