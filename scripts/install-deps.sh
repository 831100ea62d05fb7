#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, only
# those that are missing. Uses sudo when not run as root. ccache is here for
# scripts/test.sh, which keeps its cache in build/ccache.
#
# Usage: scripts/install-deps.sh
set -euo pipefail
usage="usage: scripts/install-deps.sh   (installs the missing Debian packages)"
case "${1:-}" in
"") ;;
-h | --help) echo "$usage"; exit 0 ;;
*) echo "install-deps: unknown argument $1" >&2; echo "$usage" >&2; exit 2 ;;
esac

packages=(
    g++ cmake make pkg-config
    libsfml-dev libpng-dev zlib1g-dev libgif-dev libjpeg-dev libx11-dev libxtst-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libfreetype-dev fonts-dejavu-core xfonts-terminus xfonts-base
    xvfb xauth
    clang libclang-rt-14-dev clang-format
    ccache
    gcc-arm-none-eabi libnewlib-arm-none-eabi libstdc++-arm-none-eabi-newlib
    g++-arm-linux-gnueabihf g++-s390x-linux-gnu qemu-user qemu-system-arm socat
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
