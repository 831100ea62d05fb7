// Moved to the files library; this name still works.
#pragma once

#include <quorrel/files/grey_files.h>
