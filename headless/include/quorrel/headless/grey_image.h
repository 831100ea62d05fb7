// Moved to the panel library; this name still works.
#pragma once

#include <quorrel/panel/grey_image.h>
