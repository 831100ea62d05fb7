// Moved to the files library; this name still works.
#pragma once

#include <quorrel/files/font_file.h>
