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

echo "== the code is formatted by .clang-format (pixel-art regions excepted)"
scripts/check-format.sh

echo "== build (warnings are errors)"
cmake --preset dev >/dev/null
cmake --build build/dev -j "$jobs"
echo "== unit, package and end-to-end tests"
ctest --test-dir build/dev --output-on-failure -j "$jobs"
echo "== the README, run as written in a scratch copy of the project"
scripts/readme_test.sh --in-place

echo "== build under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build build/asan -j "$jobs"
echo "== unit tests under the sanitizers"
ctest --preset asan -j "$jobs"

echo "== build with clang and run the unit tests"
cmake --preset clang >/dev/null
cmake --build build/clang -j "$jobs"
ctest --preset clang -j "$jobs"

echo "== release build (warnings are errors)"
cmake --preset release >/dev/null
cmake --build build/release -j "$jobs"

echo "== fuzz the drawing interface, the command line, bitmap-font text, font files and the picture readers (30 s each)"
scripts/fuzz.sh 30
