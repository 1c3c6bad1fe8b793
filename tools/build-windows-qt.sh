#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Builds Qt for 64-bit Windows from Debian's own qt6-base source package, with MinGW-w64, into a
# cache folder outside the clone, and prints that folder. The source is the same version as the
# host's Qt, so the host's moc, rcc, uic and the translation tools serve the cross build.
#   tools/build-windows-qt.sh           build when missing, then print the folder (only the folder
#                                       goes to stdout; what it does goes to stderr)
#   tools/build-windows-qt.sh --print   only print the folder it would build (exits 1 if absent)
# The folder's name carries a hash of what decides its contents: this script, the toolchain file
# and the source and translation versions; while they stay the same a finished folder is reused.
# TINTARO_QT_JOBS sets the build's parallel jobs (default: CMAKE_BUILD_PARALLEL_LEVEL or nproc).
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
toolchain=$top/cmake/mingw-w64-x86_64.cmake
cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/tintaro

# The host Qt's version is the source's: a newer source would not match the host's tools.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
if [ -z "$qt_version" ]; then
    echo "$0: qt6-base-dev is not installed (bash tools/setup.sh test installs it)" >&2
    exit 1
fi
# Qt's own Japanese texts (file dialogs, standard buttons), which Debian ships arch-independent.
l10n_version=$(dpkg-query -W -f='${Version}' qt6-translations-l10n 2>/dev/null || true)
if [ -z "$l10n_version" ]; then
    echo "$0: qt6-translations-l10n is not installed (bash tools/setup.sh test installs it)" >&2
    exit 1
fi
upstream=${qt_version%%+*}
hash=$({
    cat "${BASH_SOURCE[0]}" "$toolchain"
    echo "$qt_version $l10n_version"
} | sha256sum | cut -c1-12)
dest=$cache_root/qt-$upstream-mingw-$hash

if [ -f "$dest/.complete" ]; then
    echo "$dest"
    exit 0
fi
if [ "${1:-}" = --print ]; then
    echo "$dest"
    exit 1
fi

for tool in x86_64-w64-mingw32-g++-posix ninja dpkg-source perl; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$0: $tool is missing (bash tools/setup.sh test installs the Windows packages)" >&2
        exit 1
    fi
done

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

mkdir -p "$cache_root"
# One build at a time for each folder: a second run waits, then finds the folder finished.
exec 9>"$dest.lock"
flock 9
if [ -f "$dest/.complete" ]; then
    echo "$dest"
    exit 0
fi

# apt-get source needs a deb-src entry; where the machine has none for qt6-base, one is added in
# a file of its own, for the same archives as the machine's binary packages: the source is then
# the one these binaries were built from.
source_known() {
    apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $qt_version"
}
if ! source_known; then
    list=/etc/apt/sources.list.d/tintaro-deb-src.sources
    entries=$(
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] && [ "$f" != "$list" ] || continue
            # Each deb822 stanza of binary packages, with its Types changed to deb-src.
            awk 'BEGIN { RS = ""; ORS = "\n\n" }
                 /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
                     sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
        done
        if [ -f /etc/apt/sources.list ]; then
            # One-line entries become a stanza each.
            awk '$1 == "deb" {
                     i = 2; opts = ""
                     if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                     printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i + 1)
                     for (j = i + 2; j <= NF; j++) printf " %s", $j
                     printf "\n\n" }' /etc/apt/sources.list
        fi
    )
    if [ -z "$entries" ]; then
        echo "$0: found no binary package sources in /etc/apt to add a deb-src entry for" >&2
        exit 1
    fi
    echo "Adding $list for the qt6-base source" >&2
    printf '%s\n' "$entries" | "${sudo[@]}" tee "$list" >/dev/null
    "${sudo[@]}" apt-get update -q >&2
    if ! source_known; then
        echo "$0: the archives offer no qt6-base $qt_version source" >&2
        exit 1
    fi
fi

work=$cache_root/work-$hash
rm -rf "$work" "$dest.partial"
mkdir -p "$work"
# A failed build keeps its folder and logs for a look; the next run starts it afresh.
trap 'rm -rf "$dest.partial"' EXIT
fail() {
    # Ninja names the failing step; the lines after it say why.
    grep -m1 -A40 '^FAILED:' "$1" >&2 || tail -n 60 "$1" >&2
    echo "$0: the build failed; its logs are in $work" >&2
    exit 1
}
echo "Fetching qt6-base $qt_version into $work" >&2
(cd "$work" && apt-get source -q "qt6-base=$qt_version" >source.log 2>&1) || {
    cat "$work/source.log" >&2
    exit 1
}
src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

jobs=${TINTARO_QT_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
start=$(date +%s)
# The parts Tintaro uses: Core, Gui, Widgets, Test and the windows platform plugin with the
# windowsvista style. The +dfsg tarball lacks the Wintab headers, hence no tablet events; with
# OpenGL off there is no dynamic GL to choose either. The image formats the program never reads
# are left out. Direct2D stays: without it Qt 6.4's windows plugin still asks for the DirectWrite
# font database, which is built only with Direct2D, and does not link. Zlib, PCRE2, HarfBuzz,
# FreeType and libpng come from Qt's bundled copies.
cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$dest" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DBUILD_SHARED_LIBS=ON \
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_gui=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_freetype=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    >"$work/configure.log" 2>&1 || fail "$work/configure.log"
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || fail "$work/build.log"
# Stripped: the DLLs go into the packages as they are (58 MB with symbols, 25 MB without).
cmake --install "$work/build" --prefix "$dest.partial" --strip >"$work/install.log" 2>&1 || {
    tail -n 30 "$work/install.log" >&2
    exit 1
}
mkdir -p "$dest.partial/translations"
cp /usr/share/qt6/translations/qtbase_ja.qm "$dest.partial/translations/"
echo "qt6-base $qt_version, qt6-translations-l10n $l10n_version, built in $(($(date +%s) - start)) s" \
    "with $jobs jobs" >"$dest.partial/.complete"
rm -rf "$dest"
mv "$dest.partial" "$dest"
rm -rf "$work"
echo "Built the Windows Qt in $(($(date +%s) - start)) s with $jobs jobs" >&2
echo "$dest"
