// Moved to the panel library; this name still works.
#pragma once

#include <quorrel/panel/panel_look.h>
