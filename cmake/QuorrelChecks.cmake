# Internal consistency checks (the fast paths' preconditions), on in the dev
# and sanitizer builds and under the fuzzer, compiled out in release builds.
option(QUORREL_CHECKS "Check the renderer's internal preconditions at run time" OFF)
