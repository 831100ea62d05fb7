#!/usr/bin/env bash
# The test command, for CI and by hand. Stages run in the order that shows a
# fault soonest, each building only what it checks:
#   install what is missing; the formatting check;
#   dev build (warnings are errors): the first tier of unit tests (the
#     drawing library's, built on their own), then the other unit tests;
#   [full only] the whole dev build: end-to-end and package tests; the README
#     run as written; the unit tests built by clang under AddressSanitizer
#     and UndefinedBehaviorSanitizer; the release build
#     (warnings are errors at -O3); scripts/test-device.sh; a short fuzz run.
# Every build uses all the cores; compilers run through ccache, whose cache
# is build/ccache. At the end a table gives each stage's wall and CPU time.
#
# Usage: scripts/test.sh [quick]
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/test.sh [quick]   (quick: formatting, dev build and unit tests; without it: everything)"
case "${1:-}" in
"") mode=full ;;
quick) mode=quick ;;
-h | --help) echo "$usage"; exit 0 ;;
*) echo "test.sh: unknown argument $1" >&2; echo "$usage" >&2; exit 2 ;;
esac
if [ "$#" -gt 1 ]; then
    echo "$usage" >&2
    exit 2
fi

# Each stage says when it starts and what it does; the table at the end
# gives its wall time and the CPU time of its processes under its short name
# (on a shared machine the CPU time is the steadier figure).
rows=()
stage_name=""
stage_start=0
stage_cpu=0
cpu_seconds() {  # user and system time of the waited-for children so far
    local stat
    read -r -a stat </proc/$$/stat
    echo $(((stat[15] + stat[16]) / $(getconf CLK_TCK)))
}
end_stage() {
    [ -n "$stage_name" ] &&
        rows+=("$(printf '%6d s %6d s  %s' $((SECONDS - stage_start)) $(($(cpu_seconds) - stage_cpu)) "$stage_name")")
    stage_name=""
}
stage() {
    end_stage
    stage_name="$1"
    stage_start=$SECONDS
    stage_cpu=$(cpu_seconds)
    echo "== [${SECONDS} s] $1: $2"
}
report() {
    local status=$? failed=""
    [ "$status" -ne 0 ] && failed=", FAILED"
    [ -n "$stage_name" ] && stage_name="$stage_name$failed"
    end_stage
    echo "== stage times (scripts/test.sh${1:+ $1})"
    printf "%8s %8s  %s\n" wall CPU stage
    printf '%s\n' "${rows[@]}"
    printf '%6d s %6d s  in all%s\n' "$SECONDS" "$(cpu_seconds)" "$failed"
}
trap 'report ${mode/full/}' EXIT

stage deps "install what is missing"
scripts/install-deps.sh
if command -v ccache >/dev/null; then
    export CCACHE_DIR="$PWD/build/ccache" CMAKE_CXX_COMPILER_LAUNCHER=ccache
    # The test suites' precompiled header is cached too.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
export CTEST_OUTPUT_ON_FAILURE=1
# `cmake --build` without -j (the README's consumers, as a user types them) uses every core too.
export CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)"

stage format "the code is formatted by .clang-format (pixel-art regions excepted)"
scripts/check-format.sh

stage first "dev build (warnings are errors) of the drawing library and its tests, and those tests"
cmake --preset dev >/dev/null
cmake --build build/dev -j "$(nproc)" --target first_suites
ctest --test-dir build/dev -j "$(nproc)" -L first

stage unit "dev build of the other libraries, the programs and the unit tests, and those tests"
cmake --build build/dev -j "$(nproc)" --target unit_suites
ctest --test-dir build/dev -j "$(nproc)" -L unit -LE first
[ "$mode" = quick ] && exit 0

stage dev-rest "the rest of the dev build, and the end-to-end (under Xvfb) and package tests"
cmake --build build/dev -j "$(nproc)"
ctest --test-dir build/dev -j "$(nproc)" -LE unit

stage readme "the README, run as written (in place, with a scratch HOME and project beside)"
scripts/readme_test.sh --in-place

# One build checks both clang's warnings and the sanitizers: the dev build
# has already checked gcc's, and a build of its own for each took a quarter
# of the run's compiling.
stage asan "the unit tests built by clang under AddressSanitizer and UndefinedBehaviorSanitizer, and run"
cmake --preset asan >/dev/null
cmake --build build/asan -j "$(nproc)" --target unit_suites
ctest --preset asan -j "$(nproc)"

stage release "release build of the libraries, programs, examples and benchmarks (warnings are errors at -O3)"
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)"

stage device "the device builds and runs of scripts/test-device.sh"
scripts/test-device.sh

stage fuzz "fuzz the drawing interface, the command line, bitmap-font text, font files, the picture readers, the font converter and the display controllers (30 s each)"
scripts/fuzz.sh 30
