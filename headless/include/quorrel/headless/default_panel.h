// Moved to the panel library; this name still works.
#pragma once

#include <quorrel/panel/default_panel.h>
