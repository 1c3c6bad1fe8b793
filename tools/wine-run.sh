#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Runs a cross-built Windows program under Wine: the "windows" preset's
# CMAKE_CROSSCOMPILING_EMULATOR, through which CTest and gtest_discover_tests start the tests.
#   tools/wine-run.sh DLL_FOLDER... -- PROGRAM [ARGUMENT...]
#   tools/wine-run.sh --start | --stop
# The DLL folders (the cross Qt's bin) and MinGW's runtime folders go into WINEPATH, so the
# build tree needs no copies of the DLLs. The Wine prefix is a scratch one in the temporary folder,
# one for each source tree (TINTARO_WINEPREFIX names another), made by the first program that
# needs it and shared by the tests of a run. --start makes it and keeps one Wine server running
# for it, which halves each program's start (2.5 s to 1.2 s); --stop ends that server and removes
# the prefix. CTest runs the two as the fixture around the tests.
# With TINTARO_QTEST=1 the program is a Qt Test binary: under Wine it prints nothing to a pipe
# unless told to write a file, so its log goes through a file and is printed afterwards.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tree=$(printf '%s' "$here" | sha256sum | cut -c1-8)
export WINEPREFIX=${TINTARO_WINEPREFIX:-${TMPDIR:-/tmp}/tintaro-wine-$(id -u)-$tree}
# No Mono or Gecko download offer, no menu entries written into the user's desktop, and none of
# Wine's own "fixme" lines between the test's.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
export WINEDEBUG=${WINEDEBUG:--all}

# One program makes the prefix while the others wait for it.
make_prefix() {
    [ -f "$WINEPREFIX/system.reg" ] && return
    mkdir -p "$(dirname "$WINEPREFIX")"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/system.reg" ]; then
            wineboot -i >/dev/null 2>&1 || true
            wineserver -w
        fi
    ) 9>"$WINEPREFIX.lock"
}

case ${1:-} in
--start)
    make_prefix
    # Persistent while programs come and go, and gone a minute after the last one even if --stop
    # never runs.
    setsid wineserver -p60 </dev/null >/dev/null 2>&1
    # Wine's own services (services.exe, explorer.exe...) outlive the program that started them as
    # long as the server runs; started here, they hold no test's output pipe open, for which CTest
    # would wait.
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
    exit 0
    ;;
--stop)
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
    exit 0
    ;;
esac

dlls=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    dlls+=("$1")
    shift
done
if [ $# -lt 2 ]; then
    echo "usage: $0 DLL_FOLDER... -- PROGRAM [ARGUMENT...]" >&2
    exit 2
fi
shift

# Wine's Z: drive is the Unix root.
windows_path() {
    local p=${1//\//\\}
    printf 'Z:%s' "$p"
}

cxx=x86_64-w64-mingw32-g++-posix
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    found=$("$cxx" -print-file-name="$dll")
    dlls+=("$(cd "$(dirname "$found")" && pwd)")
done
winepath=
for d in "${dlls[@]}"; do
    winepath+="${winepath:+;}$(windows_path "$d")"
done
export WINEPATH=$winepath
# Wine keeps the QT_ variables of the Unix environment out of the Windows one, and takes WINEQT_
# ones for them: the tests' QT_QPA_PLATFORM, QT_SCALE_FACTOR... go through under that name.
for name in $(compgen -e); do
    case $name in
    QT_*) export "WINE$name=${!name}" ;;
    esac
done

make_prefix

program=$1
shift
if [ "${TINTARO_QTEST:-}" != 1 ]; then
    exec wine "$program" "$@"
fi
log=$(mktemp "${TMPDIR:-/tmp}/tintaro-qtest-XXXXXX.txt")
trap 'rm -f "$log"' EXIT
status=0
wine "$program" -o "$(windows_path "$log"),txt" "$@" || status=$?
cat "$log"
exit "$status"
