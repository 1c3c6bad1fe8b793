#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""The time from Ctrl+Shift+B to Tintaro's own screen picker on screen, in a private Xvfb.

    bench/picker.py TINTARO_BINARY [--rounds N] [--screen WxH]

The program runs where there is no portal, once with no session bus at all and once with a
session bus on which nothing owns the portal's name (a bus of its own, with no service files, so
that nothing is started for the name). Each round presses the keys through XTest and reads one
pixel of the screen, where the loupe's white corner will be, until it is white: the frozen screens
are grabbed, the overlays mapped and the loupe painted. Escape then closes the picker, and the next
round waits until the pixel is no longer white. The median, the fastest and the slowest are
reported in milliseconds.
"""

import argparse
import contextlib
import ctypes
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1
# Where the pointer rests, and the loupe's corner beside it (24 pixels down and right).
POINTER = (40, 40)
CORNER = (64, 64)
LIMIT_S = 10.0

BUS_CONFIG = """<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>
<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*" eavesdrop="true"/>
<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>"""


def _die_with_parent():
    _libc.prctl(PR_SET_PDEATHSIG, int(signal.SIGTERM))


def first_line(proc_args, stack, **kwargs):
    """Starts a server that writes one line to a pipe once it is ready; returns the line."""
    read_fd, write_fd = os.pipe()
    args = [a.replace("{fd}", str(write_fd)) for a in proc_args]
    proc = subprocess.Popen(args, pass_fds=(write_fd,), stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            preexec_fn=_die_with_parent, **kwargs)
    os.close(write_fd)
    stack.callback(lambda: (proc.terminate(), proc.wait()))
    with os.fdopen(read_fd, "rb") as pipe:
        if not select.select([pipe], [], [], 20)[0]:
            sys.exit(f"{args[0]} did not start")
        return pipe.readline().decode().strip()


class X:
    def __init__(self, display):
        self.xlib = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        x = self.xlib
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetPixel.restype = ctypes.c_ulong
        x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        x.XKeysymToKeycode.restype = ctypes.c_ubyte
        x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x.XStringToKeysym.restype = ctypes.c_ulong
        x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                   ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_int,
                                   ctypes.c_int]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = x.XOpenDisplay(display.encode())
        if not self.display:
            sys.exit(f"cannot open {display}")
        self.root = x.XDefaultRootWindow(self.display)

    def warp(self, x, y):
        self.xlib.XWarpPointer(self.display, 0, self.root, 0, 0, 0, 0, x, y)
        self.xlib.XSync(self.display, 0)

    def keys(self, *names):
        codes = [self.xlib.XKeysymToKeycode(self.display, self.xlib.XStringToKeysym(n.encode()))
                 for n in names]
        for code in codes:
            self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
        for code in reversed(codes):
            self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.xlib.XFlush(self.display)

    def pixel(self, x, y):
        image = self.xlib.XGetImage(self.display, self.root, x, y, 1, 1, 0xFFFFFFFF, 2)
        try:
            return self.xlib.XGetPixel(image, 0, 0) & 0xFFFFFF
        finally:
            self.xlib.XDestroyImage(image)

    def wait_pixel(self, white, what):
        deadline = time.perf_counter() + LIMIT_S
        while (self.pixel(*CORNER) == 0xFFFFFF) != white:
            if time.perf_counter() > deadline:
                sys.exit(f"timed out waiting for {what}")
        return time.perf_counter()


def measure(binary, display, bus, rounds, scratch):
    env = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=bus, QT_QPA_PLATFORM="xcb",
               XDG_RUNTIME_DIR=scratch)
    for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_STYLE_OVERRIDE",
                 "QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY", "XAUTHORITY"):
        env.pop(name, None)
    x = X(display)
    app = subprocess.Popen([binary], env=env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           preexec_fn=_die_with_parent)
    try:
        window = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Tintaro$"], env=env,
            capture_output=True, timeout=20, check=True).stdout.split()[0]
        # No window manager gives it the keyboard.
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env,
                       capture_output=True, timeout=20, check=True)
        times = []
        for _ in range(rounds):
            x.warp(*POINTER)
            x.wait_pixel(False, "the screen without a loupe")
            start = time.perf_counter()
            x.keys("Control_L", "Shift_L", "b")
            shown = x.wait_pixel(True, "the loupe")
            times.append((shown - start) * 1000)
            x.keys("Escape")
        # The first pick of a run also makes the picker and connects to the bus.
        return times[0], times[1:]
    finally:
        app.terminate()
        app.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--screen", default="1920x1080")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "dbus-daemon"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is not installed")
    with contextlib.ExitStack() as stack:
        scratch = tempfile.mkdtemp(prefix="tintaro-picker-")
        stack.callback(shutil.rmtree, scratch, ignore_errors=True)
        display = ":" + first_line(["Xvfb", "-displayfd", "{fd}", "-screen", "0",
                                    f"{args.screen}x24", "-nolisten", "tcp", "-noreset"], stack)
        config = os.path.join(scratch, "bus.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG)
        bus = first_line(["dbus-daemon", f"--config-file={config}", "--nofork", "--nosyslog",
                          "--print-address={fd}"], stack)
        print(f"Screen {args.screen}, {args.runs} runs of {args.rounds} picks; milliseconds from "
              "the key press to the loupe on screen")
        for name, address in (("no session bus", "unix:path=" + os.path.join(scratch, "none")),
                              ("session bus, no portal", bus)):
            firsts, later = [], []
            for _ in range(args.runs):
                first, rest = measure(os.path.abspath(args.binary), display, address,
                                      args.rounds, scratch)
                firsts.append(first)
                later.extend(rest)
            for what, times in (("first pick", firsts), ("later picks", later)):
                print(f"  {name + ', ' + what:38} median {statistics.median(times):6.1f}  "
                      f"min {min(times):6.1f}  max {max(times):6.1f}")


if __name__ == "__main__":
    main()
