#!/usr/bin/env bash
# Measures the flash and RAM the drawing calls cost in firmware: builds the
# size probes (firmware/size) for Cortex-M0+ and Cortex-M4F, by default and
# with QUORREL_SIZE_FIRST, at -Os with --gc-sections and newlib-nano, and
# prints each probe's flash (text + data) and RAM (data + bss) over the empty
# program, with the font data's share.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    cat <<'USAGE'
usage: scripts/size-probe.sh [--jobs N]
Builds the size probes for Cortex-M0+ and Cortex-M4F (default and
QUORREL_SIZE_FIRST) and prints their cost in bytes over an empty program.
  -j, --jobs N  build jobs (default: the number of cores)
  -h, --help    show this help and exit
USAGE
}
source scripts/jobs_option.sh
parse_jobs_option size-probe.sh "$@"
command -v arm-none-eabi-g++ >/dev/null || { echo "size-probe.sh: arm-none-eabi-g++ is not installed (scripts/install-deps.sh)" >&2; exit 1; }

# flash and RAM of one image: text + data, data + bss.
measure() { arm-none-eabi-size "$1" | awk 'NR == 2 { print $1 + $2, $2 + $3 }'; }

printf '%-26s %14s %14s %14s %8s %6s\n' configuration "line+box+text" "12 calls" "12 + arc" "RAM" "font"
for preset in cortex-m0plus cortex-m0plus-size-first cortex-m4f cortex-m4f-size-first; do
    cmake --preset "$preset" >/dev/null
    cmake --build "build/$preset" -j "$jobs" --target size_probe_empty size_probe_set1 size_probe_set2 size_probe_set3 >/dev/null
    dir=build/$preset/firmware/size
    read -r empty_flash empty_ram < <(measure "$dir/size_probe_empty.elf")
    row=()
    for set in 1 2 3; do
        read -r flash ram < <(measure "$dir/size_probe_set$set.elf")
        row+=("$((flash - empty_flash))")
    done
    ram_over=$((ram - empty_ram))
    font_hex=$(arm-none-eabi-nm -S "$dir/size_probe_set3.elf" | awk '$4 ~ /font_acme_5_outlines/ { print $2 }')
    font=$((16#${font_hex:-0}))
    printf '%-26s %14s %14s %14s %8s %6s\n' "$preset" "${row[0]}" "${row[1]}" "${row[2]}" "$ram_over" "$font"
done
