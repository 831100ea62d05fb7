#!/usr/bin/env bash
# Installs what is missing, builds, and starts the emulator in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build build/release --target quorrel -j "$(nproc)"
exec build/release/app/quorrel
