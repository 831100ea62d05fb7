#!/usr/bin/env bash
# Builds the fuzzers (renderer, command line, text, font file, image readers,
# display controllers, font converter) with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer into build/fuzz, then runs
# each for SECONDS_EACH seconds (default 30) from the seeds committed in
# tests/fuzz/corpus/<fuzzer>/. The corpus they grow, their logs and any
# failing inputs stay under build/fuzz. Exits non-zero on any finding.
# Installs nothing: scripts/install-deps.sh provides clang and its fuzzer runtime.
#
# The fuzzers run side by side, as many at once as the machine has cores.
#
# Usage: scripts/fuzz.sh [SECONDS_EACH]
# Replay a finding: build/fuzz/<fuzzer>_fuzzer build/fuzz/findings/<fuzzer>/<file>
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: scripts/fuzz.sh [SECONDS_EACH], a whole number of seconds from 1 (default 30)"
case "${1:-}" in
-h | --help) echo "$usage"; exit 0 ;;
esac
seconds="${1:-30}"
if [ "$#" -gt 1 ] || ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds < 1)); then
    # libFuzzer reads a time limit of 0 as "run forever".
    echo "$usage" >&2
    exit 2
fi
if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is missing; scripts/install-deps.sh installs it" >&2
    exit 2
fi

out=build/fuzz
echo "== build the fuzzers in $out"
cmake -S tests/fuzz -B "$out" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j "$(nproc)"

status=0
# Per fuzzer: the longest input, and the memory one allocation may take. The
# image readers' budget is the RGBA copy of the largest picture within the
# size limit (256 MiB) and a little more: anything beyond is a finding.
# The font converter's: the 64 MiB of bitmaps, a 64 MiB inflated font, and FreeType's own.
# Every input has 10 s: a slower one is a finding, as a crash is.
declare -A max_len=([renderer]=4096 [command_line]=4096 [text]=4096 [font_file]=4096 [image_reader]=32768
    [display_controllers]=4096 [font_convert]=16384)
declare -A malloc_limit=([renderer]=2048 [command_line]=2048 [text]=2048 [font_file]=2048 [image_reader]=300
    [display_controllers]=2048 [font_convert]=300)
fuzzers=(renderer command_line text font_file image_reader display_controllers font_convert)
fuzz() {
    local fuzzer="$1" corpus="$out/corpus/$1" findings="$out/findings/$1"
    mkdir -p "$corpus" "$findings"
    # New inputs go to the first corpus folder (the build's own); the seeds
    # are only read, so the source tree is never written.
    "$out/${fuzzer}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb="${malloc_limit[$fuzzer]}" \
        -max_len="${max_len[$fuzzer]}" \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "tests/fuzz/corpus/$fuzzer" >"$out/$fuzzer.log" 2>&1
}
for fuzzer in "${fuzzers[@]}"; do
    while [ "$(jobs -pr | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
    echo "== fuzz $fuzzer for $seconds s (log: $out/$fuzzer.log)"
    rm -f "$out/$fuzzer.status"
    { fuzz "$fuzzer" && result=0 || result=$?; echo "$result" >"$out/$fuzzer.status"; } &
done
wait
for fuzzer in "${fuzzers[@]}"; do
    log="$out/$fuzzer.log"
    echo "== $fuzzer:"
    if [ "$(cat "$out/$fuzzer.status" 2>/dev/null)" = 0 ]; then
        grep -E '^#[0-9]+.*(DONE|pulse)' "$log" | tail -n 1 || true
        grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)' "$log" || true
    else
        status=1
        tail -n 60 "$log"
        echo "== FINDING in $fuzzer: the failing input is in $out/findings/$fuzzer/" >&2
    fi
done
exit "$status"
