#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""Starts the built tintaro as a native Wayland client of a private headless weston and reads
what it asked the compositor for from the client's own protocol log (WAYLAND_DEBUG=1): the
application id of its desktop entry, the caption, and a fixed size.

    test_wayland.py TINTARO_BINARY APP_ID

APP_ID is the application id the build gives the program, the desktop entry's name.

Exits 77 (CTest's skip code) when weston or Qt's Wayland platform plugin is not installed.
The program is ended with SIGTERM: a headless weston has no input with which to close it.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from x11 import die_with_parent, missing_tool, stop, wait_for

WINDOW_W, WINDOW_H = 531, 226
SOCKET = "tintaro-e2e"


def requests(log, name):
    """The arguments of each `name` request that the client sent, as strings."""
    return re.findall(r"-> xdg_toplevel@\d+\." + name + r"\(([^)]*)\)", log)


def run(binary, app_id, root):
    runtime = os.path.join(root, "runtime")
    os.mkdir(runtime, 0o700)
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_SCALE_FACTOR",
                          "QT_SCREEN_SCALE_FACTORS", "QT_WAYLAND_DECORATION",
                          "QT_WAYLAND_DISABLE_WINDOWDECORATION", "QT_QPA_PLATFORMTHEME")}
    env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(root, "config"))

    with open(os.path.join(root, "weston.log"), "w+b") as weston_log, \
            open(os.path.join(root, "client.log"), "w+b") as client_log:
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--idle-time=0",
             "--width=1024", "--height=768", "--no-config"],
            env=env, cwd=root, stdin=subprocess.DEVNULL, stdout=weston_log,
            stderr=subprocess.STDOUT, preexec_fn=die_with_parent(signal.SIGTERM))
        client = None
        try:
            def socket_ready():
                if weston.poll() is not None:
                    weston_log.seek(0)
                    raise AssertionError(f"weston exited with {weston.returncode}: "
                                         f"{weston_log.read().decode(errors='replace')[-2000:]}")
                return os.path.exists(os.path.join(runtime, SOCKET))
            wait_for("weston's socket", socket_ready, timeout=30)

            client = subprocess.Popen(
                [binary], cwd=root, stdin=subprocess.DEVNULL, stdout=client_log,
                stderr=subprocess.STDOUT, preexec_fn=die_with_parent(signal.SIGKILL),
                env=dict(env, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland",
                         WAYLAND_DEBUG="client"))

            def client_log_text():
                client_log.seek(0)
                return client_log.read().decode(errors="replace")

            # The window is up once the client has answered the compositor's first configure
            # and committed a buffer after it.
            def shown():
                log = client_log_text()
                if client.poll() is not None:
                    if "Could not load the Qt platform plugin" in log:
                        return "no plugin"
                    raise AssertionError(f"tintaro exited with {client.returncode}: {log[-2000:]}")
                ack = log.find("ack_configure(")
                return "shown" if ack >= 0 and ".commit()" in log[ack:] else None
            if wait_for("the Tintaro window to be configured and drawn", shown) == "no plugin":
                return missing_tool("Qt's Wayland platform plugin (qt6-wayland) is not installed")

            log = client_log_text()
            failures = []
            if requests(log, "set_app_id") != [f'"{app_id}"']:
                failures.append(f"application id {requests(log, 'set_app_id')}, "
                                f"expected {app_id}")
            if requests(log, "set_title") != ['"Tintaro"']:
                failures.append(f"title {requests(log, 'set_title')}, expected Tintaro")
            fixed = f"{WINDOW_W}, {WINDOW_H}"
            min_sizes, max_sizes = requests(log, "set_min_size"), requests(log, "set_max_size")
            if min_sizes[-1:] != [fixed] or max_sizes[-1:] != [fixed]:
                failures.append(f"minimum sizes {min_sizes}, maximum sizes {max_sizes}")
            if "wl_display@1.error" in log:
                failures.append("the compositor reported a protocol error")
            if client.poll() is not None:
                failures.append(f"tintaro exited with {client.returncode}")
            if failures:
                print("FAIL: " + "; ".join(failures))
                print(log[-3000:])
                return 1
            print(f"ok: app id {app_id}, title Tintaro, fixed size {min_sizes[-1]}")
            return 0
        finally:
            if client is not None:
                stop(client)
            stop(weston)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    if shutil.which("weston") is None:
        return missing_tool("weston is not installed")
    binary = os.path.abspath(sys.argv[1])
    root = tempfile.mkdtemp(prefix="tintaro-wayland-")
    started = time.monotonic()
    try:
        return run(binary, sys.argv[2], root)
    except AssertionError as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)
        print(f"({time.monotonic() - started:.1f} s)")


if __name__ == "__main__":
    sys.exit(main())
