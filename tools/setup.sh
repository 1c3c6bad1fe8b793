#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# One-step set-up for a Debian 12 machine: installs what is missing, builds, then either starts
# Tintaro or runs the whole test suite.
#   tools/setup.sh start   build the release preset (build-release) and start the program
#   tools/setup.sh test    the default workflow preset: build (in build) and run every test
#   tools/setup.sh packages NAME...   print the named lists below (program, package, run, test,
#                                     windows)
set -euo pipefail

mode=${1:-start}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# README.md's install commands name the first three lists too; tests/setup/test_setup.py keeps
# them equal.
# The plain build without a preset: the compiler, Qt and its translation tools, fontconfig (which
# finds the window's face by any of its names), python3 for the icons, libxcb (the own screen
# picker talks to the X server).
program_packages=(cmake g++ make python3 qt6-base-dev qt6-tools-dev qt6-l10n-tools libfontconfig-dev
    libxcb1-dev)
# The release preset on top: dpkg-buildflags and dpkg-shlibdeps, and `file`, without which
# cpack's DEB generator stops.
package_packages=(dpkg-dev file)
# What the program needs to run as it is meant to: the Japanese face, native Wayland, Qt's texts.
run_packages=(libqt6widgets6 fonts-ipafont-gothic qt6-wayland qt6-translations-l10n)
build_packages=("${program_packages[@]}" "${package_packages[@]}")
test_packages=(libgtest-dev xvfb xauth xdotool imagemagick x11-utils clang-format
    desktop-file-utils appstream file lintian
    x11-xserver-utils dbus-daemon at-spi2-core python3-pyatspi openbox
    clang-14 libclang-rt-14-dev weston qt6-wayland qt6-translations-l10n chromium xclip reuse
    libbenchmark-dev libxcb1-dev fonts-urw-base35 xdg-desktop-portal python3-dbus python3-gi locales
    fonts-dejavu-core)
# The licensing test's reuse leaves out what .gitignore names (the build folders) through git.
test_packages+=(git)
# Fonts many desktops bring along (with Ghostscript, LibreOffice), which the tests' own font set
# (tests/fonts) keeps out of their pixels: installed, so that the suite shows it does.
test_packages+=(fonts-noto-mono fonts-noto-core)
# Chromium's setuid sandbox, for a user who is not root where user namespaces are closed to them.
test_packages+=(chromium-sandbox)
# The Windows build (tools/build-windows-qt.sh, the "windows" preset, tools/ci-windows.sh): MinGW-w64,
# Ninja for the cross Qt, dpkg-source to unpack its Debian source, GoogleTest's sources to build
# for Windows, Wine to run the tests, NSIS for the installer (CMake itself writes the zip).
windows_packages=(g++-mingw-w64-x86-64-posix ninja-build dpkg-dev googletest wine wine64 nsis)
test_packages+=("${windows_packages[@]}")
# The end-to-end tests run the window in the design's home locale and in a right-to-left one.
test_locales=(ja_JP.UTF-8 ar_EG.UTF-8)

case $mode in
start) wanted=("${build_packages[@]}" "${run_packages[@]}") ;;
test) wanted=("${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}") ;;
packages)
    shift
    for list in "$@"; do
        case $list in
        program | package | run | test | windows) declare -n names="${list}_packages" ;;
        *)
            echo "$0 packages: no list '$list' (program, package, run, test, windows)" >&2
            exit 2
            ;;
        esac
        echo "${names[*]}"
        unset -n names
    done
    exit 0
    ;;
*)
    echo "usage: $0 start|test|packages NAME..." >&2
    exit 2
    ;;
esac

missing=()
for pkg in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$pkg")
done
# locale -a lists "ja_JP.utf8" for the locale that /etc/locale.gen names "ja_JP.UTF-8".
absent=()
if [ "$mode" = test ]; then
    for name in "${test_locales[@]}"; do
        locale -a 2>/dev/null | grep -qix "${name%.UTF-8}.utf8" || absent+=("$name")
    done
fi

# All that needs root, as lines of shell: run here as root or through sudo, or else printed for
# the user to paste into a root shell, so that a user without sudo goes there once.
root_step=()
if [ ${#missing[@]} -gt 0 ]; then
    root_step+=("apt-get update && apt-get install -y --no-install-recommends ${missing[*]}")
fi
if [ ${#absent[@]} -gt 0 ]; then
    # Listed in /etc/locale.gen rather than made by localedef alone: locale-gen makes the archive
    # again from that list whenever the C library is upgraded.
    for name in "${absent[@]}"; do
        root_step+=("grep -qx '$name UTF-8' /etc/locale.gen || echo '$name UTF-8' >> /etc/locale.gen")
    done
    root_step+=(locale-gen)
fi
if [ ${#root_step[@]} -gt 0 ]; then
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        # A fresh Debian installed with a root password has no sudo at all.
        if ! command -v sudo >/dev/null 2>&1; then
            needs=${missing[*]:+${#missing[@]} Debian packages}
            needs+=${missing[*]:+${absent[*]:+ and }}${absent[*]:+the locales ${absent[*]}}
            {
                echo "$0 needs root once, for $needs, and there is no sudo here."
                echo "Paste this block into a root shell (for instance after \"su -\"):"
                echo
                printf '    %s\n' "${root_step[@]}"
                echo
                echo "then run \"bash $0 $mode\" again as yourself."
            } >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    printf 'As root: %s\n' "${root_step[@]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive sh -ec "$(printf '%s\n' "${root_step[@]}")"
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
