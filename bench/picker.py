#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""The time from Ctrl+Shift+B to Tintaro's own screen picker on screen, and of one pointer step
in it, at 1920 × 1080 and 3840 × 2160 in the same run, each in a private Xvfb.

    bench/picker.py TINTARO_BINARY [--before BINARY] [--runs N] [--rounds N]
                    [--screens WxH,WxH]

The program runs where there is no portal, once with no session bus at all and once with a
session bus on which nothing owns the portal's name (a bus of its own, with no service files, so
that nothing is started for the name). The root shows a checker of one-pixel squares. Each round
presses the keys through XTest and reads one pixel of the screen, where the loupe's white corner
will be, until it is white: the screen frozen, the picker shown and the loupe painted. Then the
pointer moves one pixel right or down, and the step is timed until the loupe's middle cell shows the
colour of the new pixel. Escape closes the picker, and the next round waits until the corner is no
longer white. Each run starts the program afresh; its first pick also makes the picker and
connects to the bus. Runs go round the screens, the cases and (with --before) the two builds in
turn, so that each figure is measured under the same load as the one it is compared with.
Medians in milliseconds, and the ratios the targets are set in.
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
# Where the pointer rests, the loupe's corner beside it (24 pixels down and right), and the middle
# of its middle cell.
POINTER = (40, 40)
CORNER = (64, 64)
MIDDLE = (64 + 51, 64 + 51)
BLUE, ORANGE = 0x2A6B9C, 0xC04010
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
        return self.wait_until(lambda: (self.pixel(*CORNER) == 0xFFFFFF) == white, what)

    def wait_until(self, probe, what):
        deadline = time.perf_counter() + LIMIT_S
        while not probe():
            if time.perf_counter() > deadline:
                sys.exit(f"timed out waiting for {what}")
        return time.perf_counter()


def checker(x, y):
    return BLUE if (x + y) % 2 == 0 else ORANGE


def set_root_checker(display, scratch):
    path = os.path.join(scratch, "checker.xbm")
    with open(path, "w") as f:
        f.write("#define c_width 8\n#define c_height 2\nstatic unsigned char c_bits[] = {\n"
                "   0x55, 0xaa};\n")
    subprocess.run(["xsetroot", "-display", display, "-bitmap", path, "-fg", "#%06x" % BLUE,
                    "-bg", "#%06x" % ORANGE], check=True, timeout=20)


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
        opens, steps = [], []
        for i in range(rounds):
            # Right and down by turns.
            dx, dy = (1, 0) if i % 2 == 0 else (0, 1)
            step_to = (POINTER[0] + dx, POINTER[1] + dy)
            step_middle = (MIDDLE[0] + dx, MIDDLE[1] + dy)
            x.warp(*POINTER)
            x.wait_pixel(False, "the screen without a loupe")
            start = time.perf_counter()
            x.keys("Control_L", "Shift_L", "b")
            shown = x.wait_pixel(True, "the loupe")
            opens.append((shown - start) * 1000)
            x.wait_until(lambda: x.pixel(*MIDDLE) == checker(*POINTER), "the loupe's middle")
            start = time.perf_counter()
            x.warp(*step_to)
            moved = x.wait_until(lambda: x.pixel(*step_middle) == checker(*step_to),
                                 "the loupe to follow the pointer")
            steps.append((moved - start) * 1000)
            # Back while the picker still sees the pointer, so that the next round starts where
            # the program last saw it.
            x.warp(*POINTER)
            x.wait_until(lambda: x.pixel(*MIDDLE) == checker(*POINTER), "the loupe to go back")
            x.keys("Escape")
        return opens[0], opens[1:], steps
    finally:
        app.terminate()
        app.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--before", help="an earlier build, measured in the same rounds")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--screens", default="1920x1080,3840x2160")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "dbus-daemon", "xsetroot"):
        if shutil.which(tool) is None:
            sys.exit(f"{tool} is not installed")
    builds = [("now", os.path.abspath(args.binary))]
    if args.before:
        builds.insert(0, ("before", os.path.abspath(args.before)))
    screens = args.screens.split(",")
    with contextlib.ExitStack() as stack:
        scratch = tempfile.mkdtemp(prefix="tintaro-picker-")
        stack.callback(shutil.rmtree, scratch, ignore_errors=True)
        displays = {}
        for screen in screens:
            displays[screen] = ":" + first_line(
                ["Xvfb", "-displayfd", "{fd}", "-screen", "0", f"{screen}x24", "-nolisten", "tcp",
                 "-noreset"], stack)
            set_root_checker(displays[screen], scratch)
        config = os.path.join(scratch, "bus.conf")
        with open(config, "w") as f:
            f.write(BUS_CONFIG)
        bus = first_line(["dbus-daemon", f"--config-file={config}", "--nofork", "--nosyslog",
                          "--print-address={fd}"], stack)
        cases = (("no session bus", "unix:path=" + os.path.join(scratch, "none")),
                 ("session bus, no portal", bus))
        results = {}
        for _ in range(args.runs):
            for screen in screens:
                for case, address in cases:
                    for build, binary in builds:
                        first, later, steps = measure(binary, displays[screen], address,
                                                      args.rounds, scratch)
                        entry = results.setdefault((screen, case, build), ([], [], []))
                        entry[0].append(first)
                        entry[1].extend(later)
                        entry[2].extend(steps)
        print(f"{args.runs} runs of {args.rounds} picks for each screen, case and build; "
              "medians in milliseconds")
        print(f"  {'screen':10} {'case':24} {'build':7} {'first open':>10} {'later opens':>11} "
              f"{'step':>6} {'first/later':>11}")
        medians = {}
        for (screen, case, build), (firsts, later, steps) in results.items():
            m = [statistics.median(v) for v in (firsts, later, steps)]
            medians[screen, case, build] = m
            print(f"  {screen:10} {case:24} {build:7} {m[0]:10.2f} {m[1]:11.2f} {m[2]:6.2f} "
                  f"{m[0] / m[1]:11.2f}")
        if len(screens) == 2:
            small, large = screens
            print(f"  {large} against {small}:")
            for case, _ in cases:
                for build, _ in builds:
                    a, b = medians[large, case, build], medians[small, case, build]
                    print(f"    {case:24} {build:7} first {a[0] / b[0]:5.2f}x  "
                          f"later {a[1] / b[1]:5.2f}x  step {a[2] / b[2]:5.2f}x")
        if len(builds) == 2:
            print("  now against before:")
            for screen in screens:
                for case, _ in cases:
                    a, b = medians[screen, case, "now"], medians[screen, case, "before"]
                    print(f"    {screen:10} {case:24} first {a[0] / b[0]:5.3f}x  "
                          f"later {a[1] / b[1]:5.3f}x  step {a[2] / b[2]:5.3f}x")


if __name__ == "__main__":
    main()
