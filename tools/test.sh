#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every
# test: unit, package and end-to-end tests, then the unit tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs=$(nproc)

echo "== build (warnings are errors)"
cmake --preset dev >/dev/null
cmake --build build/dev -j "$jobs"
echo "== unit, package and end-to-end tests"
ctest --test-dir build/dev --output-on-failure -j "$jobs"

echo "== build under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build build/asan -j "$jobs"
echo "== unit tests under the sanitizers"
ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE "e2e|package"

echo "== fuzz the drawing interface and the command line (30 s each)"
tools/fuzz.sh 30
