#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Makes the README's screenshot from a real run of the built program under Xvfb.
#   tools/screenshot.sh BUILD_DIR OUTPUT.png [extra environment, e.g. QT_SCALE_FACTOR=2]
# XFT_DPI=N among the extras is not passed on but set as the X server's Xft.dpi (needs xrdb), the
# way a desktop does; XFT_DPI=192 makes the HiDPI screenshot.
set -euo pipefail
build=${1:?build directory}
out=${2:?output png}
shift 2

xft_dpi=
extra=()
for arg in "$@"; do
    case $arg in
    XFT_DPI=*) xft_dpi=${arg#XFT_DPI=} ;;
    *) extra+=("$arg") ;;
    esac
done

# The program's own view of a fresh account: the caller's text.txt (in ~/.config/tintaro or
# $XDG_CONFIG_HOME/tintaro), settings and caches stay out of the README's pictures, which show the
# design's message for a missing text.txt.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintaro-screenshot.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache \
    XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Big enough for the window at twice its size. -noreset keeps the Xft.dpi that xrdb sets: by
# default the server forgets it when xrdb, its only client, disconnects.
exec 3< <(Xvfb -displayfd 1 -noreset -screen 0 2048x1536x24 -nolisten tcp 2>/dev/null)
read -r display <&3
xvfb_pid=$!
app_pid=
trap 'kill $app_pid "$xvfb_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
export DISPLAY=:$display

if [ -n "$xft_dpi" ]; then
    echo "Xft.dpi: $xft_dpi" | xrdb -nocpp -merge
fi

env ${extra[@]+"${extra[@]}"} "$build/tintaro" &
app_pid=$!

for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name '^Tintaro$' 2>/dev/null | head -n 1) || true
    [ -n "${win:-}" ] && break
    sleep 0.1
done
[ -n "${win:-}" ] || { echo "the window did not appear" >&2; exit 1; }
# The first frame is drawn right after the window maps; wait until two grabs agree.
prev=""
for _ in $(seq 50); do
    import -window "$win" "$out"
    sum=$(md5sum < "$out")
    [ "$sum" = "$prev" ] && break
    prev=$sum
    sleep 0.1
done
echo "wrote $out"
