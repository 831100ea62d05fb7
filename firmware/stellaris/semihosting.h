// Internal: the end of a test firmware under QEMU's semihosting.
#pragma once

extern "C" [[noreturn]] void quorrel_semihost_exit(int failed);
