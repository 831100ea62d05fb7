#!/usr/bin/env bash
# The device stage of the test command: the renderer on the targets it ships
# to. Cross-builds the renderer's unit and differential tests for 32-bit Arm
# Linux (armhf) and big-endian s390x and runs them under qemu-user; checks
# that the every-call checksum is the same on the desktop, under qemu-user,
# in the desktop's size-first build and on the emulated Cortex-M3 board;
# builds the renderer warning-free for Cortex-M0+ and Cortex-M4F (the size
# probes); runs the oled_buttons firmware in qemu-system-arm, presses its
# buttons through QEMU's monitor and compares each screendump with the
# desktop frame of the same drawing code. A stage whose tools are missing
# is skipped with the reason; a failing stage fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    cat <<'USAGE'
usage: scripts/test-device.sh [--jobs N]
Cross-builds and runs the renderer's tests under qemu-user (armhf, s390x),
compares the every-call checksum across targets, builds the Cortex-M size
probes and runs the firmware examples in qemu-system-arm.
  -j, --jobs N  build and test jobs (default: the number of cores)
  -h, --help    show this help and exit
USAGE
}
source scripts/jobs_option.sh
parse_jobs_option test-device.sh "$@"

step() { echo "== [device ${SECONDS} s] $*"; }
skip() { echo "== [device ${SECONDS} s] skipped: $*"; }
missing() { for tool in "$@"; do command -v "$tool" >/dev/null || { echo "$tool"; return; }; done; }

scratch=$(mktemp -d)
qemu_pid=""
cleanup() {
    if [ -n "$qemu_pid" ]; then kill "$qemu_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

configure() { cmake --preset "$1" >"$scratch/configure-$1.log" 2>&1 || { cat "$scratch/configure-$1.log" >&2; return 1; }; }
build() {
    local preset=$1; shift
    configure "$preset"
    cmake --build "build/$preset" -j "$jobs" --target "$@" >"$scratch/build-$preset.log" 2>&1 \
        || { cat "$scratch/build-$preset.log" >&2; return 1; }
}

# A test program under `runner`, split into `jobs` GoogleTest shards run at once.
run_sharded() {
    local name=$1; shift
    local pids=() status=0
    for ((i = 0; i < jobs; i++)); do
        GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$i "$@" --gtest_brief=1 >"$scratch/$name.$i.log" 2>&1 &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do
        if ! wait "${pids[$i]}"; then status=1; cat "$scratch/$name.$i.log" >&2; fi
    done
    [ $status -eq 0 ] && echo "   $name: every shard passed"
    return $status
}

checksums_seen=()
expect_checksum() {  # where, the program's output
    local line=$2
    case "$line" in "every-call raster checksum "*) ;; *)
        echo "test-device.sh: $1 printed no checksum: '$line'" >&2; return 1 ;;
    esac
    echo "   $1: $line"
    if [ -n "${reference_checksum:-}" ] && [ "$line" != "$reference_checksum" ]; then
        echo "test-device.sh: $1 differs from the desktop: '$line', the desktop '$reference_checksum'" >&2
        return 1
    fi
}

# ---- the desktop side: the reference checksum and the oled_buttons frames
step "desktop: raster_checksum and oled_buttons (renderer and headless only)"
build device-host raster_checksum oled_buttons
reference_checksum=$(build/device-host/tests/raster_checksum)
expect_checksum "x86-64" "$reference_checksum"
oled_desktop=build/device-host/examples/oled_buttons/oled_buttons

# ---- qemu-user: the renderer's tests and the checksum on armhf and s390x
cross_target() {  # preset, compiler, emulator, sysroot
    local preset=$1 compiler=$2 emulator=$3 sysroot=$4 tool
    tool=$(missing "$compiler" "$emulator")
    if [ -n "$tool" ]; then skip "$preset: $tool is not installed (scripts/install-deps.sh installs it)"; return 0; fi
    if [ ! -f /usr/src/googletest/CMakeLists.txt ]; then skip "$preset: GoogleTest's sources (libgtest-dev) are missing"; return 0; fi
    step "$preset: build the renderer's tests"
    build "$preset" renderer_tests differential_tests font_tests raster_checksum
    step "$preset: run them under $emulator"
    for t in renderer_tests differential_tests font_tests; do
        run_sharded "$preset.$t" "$emulator" -L "$sysroot" "build/$preset/tests/$t"
    done
    expect_checksum "$preset" "$("$emulator" -L "$sysroot" "build/$preset/tests/raster_checksum")"
}
cross_target cross-armhf arm-linux-gnueabihf-g++ qemu-arm /usr/arm-linux-gnueabihf
cross_target cross-s390x s390x-linux-gnu-g++ qemu-s390x /usr/s390x-linux-gnu

# ---- the plain paths on the desktop: the same pixels as the fast ones
step "size-first (plain paths only) on the desktop: the renderer's tests"
build size-first renderer_tests differential_tests raster_checksum
for t in renderer_tests differential_tests; do run_sharded "size-first.$t" "build/size-first/tests/$t"; done
expect_checksum "size-first" "$(build/size-first/tests/raster_checksum)"

# ---- bare metal: the renderer warning-free for Cortex-M0+ and M4F, and the board images
tool=$(missing arm-none-eabi-g++ arm-none-eabi-size)
if [ -n "$tool" ]; then
    skip "bare-metal builds: $tool is not installed (scripts/install-deps.sh installs gcc-arm-none-eabi)"
    exit 0
fi
for preset in cortex-m0plus cortex-m4f; do
    step "$preset: the renderer and the size probes (-Os, warnings are errors)"
    build "$preset" size_probe_empty size_probe_set1 size_probe_set2 size_probe_set3
    arm-none-eabi-size "build/$preset"/firmware/size/*.elf | sed 's/^/   /'
done
step "firmware: the Stellaris board images"
build firmware every_call_checksum oled_buttons oled_banner
for image in every_call_checksum oled_buttons oled_banner; do
    if grep -qE '\b(malloc|_malloc_r|_sbrk)\b' "build/firmware/firmware/$image.map"; then
        echo "test-device.sh: $image links the heap (see build/firmware/firmware/$image.map)" >&2
        exit 1
    fi
done
echo "   no image links malloc"

if [ -n "$(missing qemu-system-arm)" ]; then
    skip "QEMU runs: qemu-system-arm is not installed (scripts/install-deps.sh installs it)"
    exit 0
fi
step "lm3s6965evb: the every-call checksum on the board (UART0)"
timeout 60 qemu-system-arm -M lm3s6965evb -kernel build/firmware/firmware/every_call_checksum.elf \
    -display none -monitor none -serial "file:$scratch/checksum-uart.txt" \
    -semihosting-config enable=on,target=native >/dev/null 2>&1 \
    || { echo "test-device.sh: the checksum firmware did not finish" >&2; exit 1; }
expect_checksum "lm3s6965evb" "$(head -n 1 "$scratch/checksum-uart.txt")"

if [ -n "$(missing socat)" ]; then
    skip "the OLED run: socat (for QEMU's monitor socket) is not installed (scripts/install-deps.sh installs it)"
    exit 0
fi
step "lm3s6965evb: oled_buttons, keys through the monitor, screendumps against the desktop frames"
monitor=$scratch/monitor.sock
uart=$scratch/oled-uart.txt
qemu-system-arm -M lm3s6965evb -kernel build/firmware/firmware/oled_buttons.elf -display none \
    -serial "file:$uart" -monitor "unix:$monitor,server,nowait" >"$scratch/qemu.log" 2>&1 &
qemu_pid=$!
# Waits (at most 10 s) until the UART holds `count` lines.
wait_lines() {
    for _ in $(seq 100); do
        [ -f "$uart" ] && [ "$(wc -l <"$uart")" -ge "$1" ] && return 0
        sleep 0.1
    done
    echo "test-device.sh: the firmware wrote $(wc -l <"$uart" 2>/dev/null || echo 0) of $1 lines; it wrote:" >&2
    cat "$uart" >&2 || true
    return 1
}
monitor() { echo "$1" | socat - "UNIX-CONNECT:$monitor" >/dev/null; }
wait_lines 1
lines=1
keys=""
check_screen() {
    local dump=$scratch/screen-$lines.ppm
    rm -f "$dump"
    monitor "screendump $dump"
    for _ in $(seq 50); do [ -s "$dump" ] && break; sleep 0.1; done
    "$oled_desktop" --keys "$keys" --check-screendump "$dump" | sed "s|^$scratch/|   after '${keys:-no keys}': |"
}
check_screen
# up, down, left, right and select (QEMU's "ctrl"): each press redraws and flushes the changed region.
for key in down right right down left up up ctrl down; do
    monitor "sendkey $key"
    lines=$((lines + 1))
    wait_lines "$lines"
    keys=${keys:+$keys,}$key
    check_screen
done
monitor quit || true
wait "$qemu_pid" 2>/dev/null || true
qemu_pid=""

step "lm3s811evb: oled_banner through the SSD0303 over I2C, the screendump against the desktop frame"
rm -f "$monitor" "$uart"
qemu-system-arm -M lm3s811evb -kernel build/firmware/firmware/oled_banner.elf -display none \
    -serial "file:$uart" -monitor "unix:$monitor,server,nowait" >"$scratch/qemu.log" 2>&1 &
qemu_pid=$!
wait_lines 1
dump=$scratch/banner.ppm
monitor "screendump $dump"
for _ in $(seq 50); do [ -s "$dump" ] && break; sleep 0.1; done
"$oled_desktop" --screen banner --check-screendump "$dump" | sed "s|^$scratch/|   |"
monitor quit || true
wait "$qemu_pid" 2>/dev/null || true
qemu_pid=""
step "device stage passed"
