// Moved to the files library; this name still works.
#pragma once

#include <quorrel/files/atomic_file.h>
