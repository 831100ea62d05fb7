#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as
# errors, and runs every test: unit, package and end-to-end tests; the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer and again built by clang;
# the README's commands; a release build (warnings as errors at -O3); then a
# short fuzz run. Every step uses as many jobs as the machine has cores.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
# Each step says when it starts, so a slow run shows where its time went.
step() { echo "== [${SECONDS} s] $*"; }

step "the code is formatted by .clang-format (pixel-art regions excepted)"
scripts/check-format.sh

step "build (warnings are errors)"
cmake --preset dev >/dev/null
cmake --build build/dev -j "$jobs"
step "unit, package and end-to-end tests"
ctest --test-dir build/dev --output-on-failure -j "$jobs"
step "the README, run as written (in place, with a scratch HOME and project beside)"
scripts/readme_test.sh --in-place

step "build under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build build/asan -j "$jobs"
step "unit tests under the sanitizers"
ctest --preset asan -j "$jobs"

step "build with clang and run the unit tests"
cmake --preset clang >/dev/null
cmake --build build/clang -j "$jobs"
ctest --preset clang -j "$jobs"

step "release build (warnings are errors)"
cmake --preset release >/dev/null
cmake --build build/release -j "$jobs"

step "fuzz the drawing interface, the command line, bitmap-font text, font files and the picture readers (30 s each)"
scripts/fuzz.sh 30
step "done"
