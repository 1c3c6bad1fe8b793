#!/usr/bin/env bash
# One-step set-up for a Debian 12 machine: installs what is missing, builds, then either starts
# Tintaro or runs the whole test suite.
#   tools/setup.sh start   build the release preset (build-release) and start the program
#   tools/setup.sh test    the default workflow preset: build (in build) and run every test
set -euo pipefail

mode=${1:-start}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(cmake g++ make python3 qt6-base-dev libfontconfig-dev dpkg-dev fonts-ipafont-gothic
    qt6-tools-dev qt6-l10n-tools)
run_packages=(qt6-wayland qt6-translations-l10n)
test_packages=(libgtest-dev xvfb xauth xdotool imagemagick x11-utils clang-format
    desktop-file-utils appstream file lintian
    x11-xserver-utils dbus-daemon at-spi2-core python3-pyatspi openbox
    clang-14 libclang-rt-14-dev weston qt6-wayland qt6-translations-l10n chromium xclip locales)
# The end-to-end tests run the window in the design's home locale and in a right-to-left one.
test_locales=(ja_JP.UTF-8 ar_EG.UTF-8)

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

if [ "$mode" = test ]; then
    # locale -a lists "ja_JP.utf8" for the locale that /etc/locale.gen names "ja_JP.UTF-8".
    absent=()
    for name in "${test_locales[@]}"; do
        locale -a 2>/dev/null | grep -qix "${name%.UTF-8}.utf8" || absent+=("$name")
    done
    if [ ${#absent[@]} -gt 0 ]; then
        echo "Generating locales: ${absent[*]}"
        sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        for name in "${absent[@]}"; do
            "${sudo[@]}" sed -i "s/^# *\($name UTF-8\)$/\1/" /etc/locale.gen
            grep -qx "$name UTF-8" /etc/locale.gen ||
                echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
        done
        "${sudo[@]}" locale-gen
    fi
fi

# The presets in CMakePresets.json hold every build option; this only picks one.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$CMAKE_BUILD_PARALLEL_LEVEL}
cd "$top"
if [ "$mode" = test ]; then
    cmake --workflow --preset default
else
    cmake --preset release
    cmake --build --preset release --target tintaro
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Built build-release/tintaro; start it from a graphical session (no DISPLAY or WAYLAND_DISPLAY here)." >&2
        exit 1
    fi
    exec build-release/tintaro
fi
