#!/usr/bin/env bash
# Makes the README's screenshot from a real run of the built program under Xvfb.
#   tools/screenshot.sh BUILD_DIR OUTPUT.png [extra environment, e.g. QT_SCALE_FACTOR=2]
set -euo pipefail
build=${1:?build directory}
out=${2:?output png}
shift 2

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
read -r display <&3
xvfb_pid=$!
trap 'kill "$app_pid" "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=:$display

env "$@" "$build/tintaro" &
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
