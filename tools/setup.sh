#!/usr/bin/env bash
# One-step set-up for a Debian 12 machine: installs what is missing, builds, then either starts
# Tintaro or runs the whole test suite.
#   tools/setup.sh start   build and start the program
#   tools/setup.sh test    build with warnings as errors and run every test through ctest
set -euo pipefail

mode=${1:-start}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${TINTARO_BUILD_DIR:-$top/build}

build_packages=(cmake g++ make python3 qt6-base-dev libgtest-dev fonts-ipafont-gothic)
run_packages=(qt6-wayland)
test_packages=(xvfb xauth xdotool imagemagick x11-utils clang-format
    dpkg-dev desktop-file-utils appstream file
    x11-xserver-utils dbus-daemon at-spi2-core python3-pyatspi openbox
    clang-14 libclang-rt-14-dev)

case $mode in
start) wanted=("${build_packages[@]}" "${run_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
*)
    echo "usage: $0 start|test" >&2
    exit 2
    ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
if [ "$mode" = test ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTARO_WARNINGS_AS_ERRORS=ON
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
else
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build" -j "$jobs" --target tintaro
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Built $build/tintaro; start it from a graphical session (no DISPLAY or WAYLAND_DISPLAY here)." >&2
        exit 1
    fi
    exec "$build/tintaro"
fi
