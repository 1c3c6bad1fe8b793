#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Builds the "release" preset (in build-release), packs the .deb and the portable tarball from it
# and starts each the way a user would: the .deb installed through apt-get, the tarball unpacked
# into a scratch folder. Each must open its "Tintaro" window in an X server of its own. lintian,
# when installed, must find nothing to say about the .deb beyond notes. The package is removed
# again afterwards, with anything apt-get pulled in for it, so the machine is left as it was.
#   tools/ci-package-check.sh
set -euo pipefail
export LC_ALL=C

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$top/build-release
app_id=io.github.tintaro.Tintaro

fail() {
    echo "ci-package-check: $*" >&2
    exit 1
}

# Tool, then the Debian package that brings it.
needed=(cpack:cmake dpkg-shlibdeps:dpkg-dev file:file dpkg-deb:dpkg apt-get:apt Xvfb:xvfb
        xdotool:xdotool xprop:x11-utils)
missing=()
for pair in "${needed[@]}"; do
    command -v "${pair%%:*}" >/dev/null || missing+=("${pair#*:}")
done
[ ${#missing[@]} -eq 0 ] || fail "missing tools; install the Debian packages: ${missing[*]}"

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "not root and no sudo: cannot install the .deb"
    sudo=(sudo)
fi

installed_status() {
    dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null || true
}
installed_packages() {
    dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' |
        sort -u
}

# Replacing a tintaro that someone installed on purpose, then removing it, would not leave the
# machine as it was.
[ "$(installed_status tintaro)" != installed ] ||
    fail "a tintaro package is already installed; remove it first (apt-get remove tintaro)"

work=$(mktemp -d)
# apt-get reads the .deb as its unprivileged _apt user.
chmod 755 "$work"
deb_installed=0
app_pid=""
xvfb_pid=""

stop_window() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    app_pid=""
    xvfb_pid=""
    exec 3<&-
}

remove_deb() {
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tintaro
    deb_installed=0
    # Whatever the install pulled in (Qt libraries, the font) goes too. apt-get marks those as
    # automatically installed, which keeps a package that someone installed by hand meanwhile.
    local extra
    extra=$(comm -13 "$work/packages-before" <(installed_packages) |
        comm -12 - <(apt-mark showauto | sort))
    if [ -n "$extra" ]; then
        echo "Removing what the .deb pulled in: $(tr '\n' ' ' <<<"$extra")"
        # shellcheck disable=SC2086 # one package a word
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q $extra
    fi
}

cleanup() {
    stop_window
    [ "$deb_installed" -eq 0 ] || remove_deb || echo "ci-package-check: could not remove tintaro" >&2
    rm -rf "$work"
}
trap cleanup EXIT

# Starts BINARY from / (so only its own folder can supply text.txt) in a new Xvfb and waits,
# bounded, for a visible window named exactly "Tintaro".
check_window() {
    local binary=$1 display win=""
    exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log")
    xvfb_pid=$!
    read -r -t 20 display <&3 || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }

    env -C / -u WAYLAND_DISPLAY -u XAUTHORITY -u QT_QPA_PLATFORMTHEME DISPLAY=":$display" \
        QT_QPA_PLATFORM=xcb "$binary" >"$work/app.log" 2>&1 &
    app_pid=$!

    for _ in $(seq 200); do
        kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log" >&2; fail "$binary exited early"; }
        win=$(DISPLAY=":$display" xdotool search --onlyvisible --name '^Tintaro$' 2>/dev/null |
            head -n 1) || true
        [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || { cat "$work/app.log" >&2; fail "$binary showed no Tintaro window"; }

    # Docks match windows to the desktop entry by WM_CLASS; a mismatch shows a generic icon.
    local wm_class want
    wm_class=$(DISPLAY=":$display" xprop -id "$win" WM_CLASS)
    want=$(sed -n 's/^StartupWMClass=//p' "$2")
    [[ $wm_class == *"\"$want\""* ]] || fail "window has $wm_class, the desktop entry says '$want'"
    echo "OK: $binary opened its window ($wm_class)"
    stop_window
}

echo "== Building the release preset"
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
(cd "$top" && cmake --preset release && cmake --build --preset release)

echo "== Packing in $build"
(cd "$build" && cpack -B "$work/packages")
chmod 755 "$work/packages"
debs=("$work"/packages/*.deb)
tarballs=("$work"/packages/*.tar.gz)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then fail "expected one .deb: ${debs[*]}"; fi
if [ ${#tarballs[@]} -ne 1 ] || [ ! -f "${tarballs[0]}" ]; then
    fail "expected one .tar.gz: ${tarballs[*]}"
fi
deb=${debs[0]}

# Without dpkg-shlibdeps CPack quietly writes a .deb with no dependencies at all.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] ||
    fail "the .deb's Depends lacks the Qt and C libraries: '$depends'"
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == *fonts-ipafont-gothic* && $recommends == *qt6-wayland* ]] ||
    fail "the .deb does not recommend fonts-ipafont-gothic and qt6-wayland: '$recommends'"

# Errors and warnings fail; so do the hardening notes, which say that a flag of Debian's usual
# hardening did not reach the binary. Not hardening-no-fortify-functions: fortified variants are
# only called where the compiler sees a buffer's size, and every buffer here is Qt's, so lintian
# reports it for a binary built with _FORTIFY_SOURCE=2 all the same.
if command -v lintian >/dev/null; then
    echo "== lintian $(basename "$deb")"
    lintian_status=0
    lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 ||
        lintian_status=$?
    cat "$work/lintian.log"
    [ "$lintian_status" -eq 0 ] || fail "lintian found errors or warnings"
    ! grep ' hardening-' "$work/lintian.log" | grep -qv ' hardening-no-fortify-functions ' ||
        fail "lintian found hardening missing"
else
    echo "lintian not installed: the .deb is not checked by it"
fi

echo "== Installing $(basename "$deb")"
installed_packages >"$work/packages-before"
deb_installed=1
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"
[ "$(dpkg-query -S /usr/bin/tintaro)" = "tintaro: /usr/bin/tintaro" ] ||
    fail "/usr/bin/tintaro does not belong to the tintaro package"
check_window /usr/bin/tintaro "/usr/share/applications/$app_id.desktop"

echo "== Removing the package"
remove_deb
[ "$(installed_status tintaro)" != installed ] || fail "tintaro is still installed"
[ ! -e /usr/bin/tintaro ] || fail "/usr/bin/tintaro is still there"
cmp -s "$work/packages-before" <(installed_packages) ||
    fail "the installed packages differ from before: $(diff "$work/packages-before" <(installed_packages))"

echo "== Unpacking $(basename "${tarballs[0]}")"
mkdir "$work/portable"
tar -xzf "${tarballs[0]}" -C "$work/portable"
tops=("$work"/portable/*)
if [ ${#tops[@]} -ne 1 ] || [ ! -d "${tops[0]}" ]; then
    fail "the tarball does not unpack to a single folder"
fi
[ -x "${tops[0]}/bin/tintaro" ] || fail "the tarball has no bin/tintaro"
check_window "${tops[0]}/bin/tintaro" "${tops[0]}/share/applications/$app_id.desktop"

echo "ci-package-check: the .deb and the tarball both install and start"
