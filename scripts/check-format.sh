#!/usr/bin/env bash
# Checks that every C++ file git tracks is formatted by .clang-format, so
# style never comes up in review. Pixel-art regions say `// clang-format off`;
# generated tables are left out. `scripts/check-format.sh --fix` formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    "") mode=(--dry-run -Werror) ;;
    --fix) mode=(-i) ;;
    -h|--help) echo "usage: scripts/check-format.sh [--fix]"; exit 0 ;;
    *) echo "check-format.sh: unknown option '$1'" >&2; echo "usage: scripts/check-format.sh [--fix]" >&2; exit 2 ;;
esac
if ! command -v clang-format >/dev/null; then
    echo "check-format.sh: clang-format is missing; scripts/install-deps.sh installs it" >&2
    exit 2
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v -x -e 'assets/girl_at_desk.cpp')
clang-format --style=file "${mode[@]}" "${files[@]}"
