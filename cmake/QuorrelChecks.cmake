# The fast paths' preconditions as run-time checks (renderer/checks.h). They
# are on anyway where NDEBUG is not defined; this turns them on in optimised
# builds too (the dev and sanitizer presets, the fuzzers). Off in release.
option(QUORREL_CHECKS "Check the renderer's fast-path preconditions at run time" OFF)
