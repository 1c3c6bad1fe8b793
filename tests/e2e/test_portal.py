#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""Picking a colour from the screen through the XDG desktop portal: Debian's real frontend
(xdg-desktop-portal) on a private session bus, in front of a stand-in backend (portal_backend.py)
that it finds through XDG_DESKTOP_PORTAL_DIR and XDG_CURRENT_DESKTOP. The backend's answers are
the cases: a colour, a cancel, colours that make no sense, no answer at all, and "cannot pick",
after which Tintaro's own picker must take over on X11. Every answer must reach the window through
its bars or change nothing; the parent window must be the X11 window's id. Under a colour-vision
view the preview shows its true colours while the portal picks.

    test_portal.py TINTARO_BINARY [--shots DIR] [unittest options]

Exits 77 (CTest's skip code) when Xvfb, xdotool, ImageMagick's import, xsetroot, dbus-daemon,
xdg-desktop-portal or python3-dbus is not installed.
"""

import importlib.util
import os
import signal
import subprocess
import sys
import unittest

import x11
from places import LOUPE_OFFSET, PICK_POINT, R_CAPTION
from x11 import App, wait_for, x_tool

TOOLS = ("Xvfb", "xdotool", "import", "xsetroot", "dbus-daemon")
FRONTEND = "/usr/libexec/xdg-desktop-portal"
DESKTOP = "tintarotest"
BACKEND_NAME = "org.freedesktop.impl.portal.desktop." + DESKTOP

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
# portal_backend.py's two colours, rounded to 0..255 (127.5, 229.5 and 63.75 round up).
COLOUR = (0x33, 0x80, 0xE6)
OTHER_COLOUR = (0xFF, 0x00, 0x40)
ROOT = (0x2A, 0x6B, 0x9C)

BUS_CONFIG = """<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>
<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*" eavesdrop="true"/>
<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>"""

portal = {}  # the bus address and the backend's files, set by after_start()


def start(args, env, log_name):
    log = x11.session.stack.enter_context(open(os.path.join(x11.session.root, log_name), "w+b"))
    proc = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                            preexec_fn=x11.die_with_parent(signal.SIGTERM))
    x11.session.stack.callback(x11.stop, proc)
    return proc, log


def exited(proc, log):
    log.seek(0)
    return AssertionError(f"{proc.args[0]} exited with {proc.returncode}: "
                          f"{log.read().decode(errors='replace')[-2000:]}")


def after_start():
    import dbus
    root = x11.session.root
    portal_dir = os.path.join(root, "portals")
    os.mkdir(portal_dir)
    with open(os.path.join(portal_dir, DESKTOP + ".portal"), "w") as f:
        f.write(f"[portal]\nDBusName={BACKEND_NAME}\n"
                "Interfaces=org.freedesktop.impl.portal.Screenshot;"
                "org.freedesktop.impl.portal.Access;\n"
                f"UseIn={DESKTOP}\n")
    env = dict(x11.session.env, XDG_DESKTOP_PORTAL_DIR=portal_dir, XDG_CURRENT_DESKTOP=DESKTOP)

    # A bus with no service files: the frontend starts nothing else (document portal,
    # permission store) that would outlive the test.
    config = os.path.join(root, "bus.conf")
    with open(config, "w") as f:
        f.write(BUS_CONFIG)
    read_fd, write_fd = os.pipe()
    try:
        daemon = subprocess.Popen(
            ["dbus-daemon", f"--config-file={config}", "--nofork", "--nosyslog",
             f"--print-address={write_fd}"],
            env=env, pass_fds=(write_fd,), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=x11.die_with_parent(signal.SIGTERM))
    finally:
        os.close(write_fd)
    x11.session.stack.callback(x11.stop, daemon)
    with os.fdopen(read_fd, "rb") as pipe:
        address = pipe.readline().decode().strip()
    if not address:
        raise AssertionError("dbus-daemon gave no address")
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    bus = dbus.bus.BusConnection(address)

    portal.update(address=address, mode=os.path.join(root, "mode"),
                  log=os.path.join(root, "backend-calls"))
    set_mode("colour")
    open(portal["log"], "w").close()
    backend = start([sys.executable, os.path.join(os.path.dirname(__file__), "portal_backend.py"),
                     BACKEND_NAME, portal["mode"], portal["log"]], env, "backend.log")

    def owned(name, proc):
        def probe():
            if proc[0].poll() is not None:
                raise exited(*proc)
            return bus.name_has_owner(name)
        return probe
    wait_for("the stand-in backend on the bus", owned(BACKEND_NAME, backend))
    frontend = start([FRONTEND], env, "frontend.log")
    wait_for("xdg-desktop-portal on the bus", owned("org.freedesktop.portal.Desktop", frontend))
    version = bus.call_blocking("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                "org.freedesktop.DBus.Properties", "Get", "ss",
                                ("org.freedesktop.portal.Screenshot", "version"))
    if int(version) < 2:
        raise AssertionError(f"the frontend offers Screenshot version {version}, not 2")
    x_tool("xsetroot", "-solid", "#%02x%02x%02x" % ROOT)


def set_mode(mode):
    with open(portal["mode"], "w") as f:
        f.write(mode)


def backend_calls():
    with open(portal["log"]) as f:
        return f.read().splitlines()


class PortalPicks(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = App(cls.__name__, env={"DBUS_SESSION_BUS_ADDRESS": portal["address"]})
        cls.addClassCleanup(cls.app.close)

    def setUp(self):
        self.app.focus()
        x_tool("xdotool", "mousemove", *map(str, PICK_POINT))

    def background(self):
        return self.app.grab().pixel(3, 3)

    def caption_pixels(self):
        return {p for row in self.app.grab().box(*R_CAPTION) for p in row}

    def wait_colours(self, background, text):
        wait_for(f"background {background} and text {text}",
                 lambda: self.background() == background and text in self.caption_pixels())

    def pick(self, shortcut, mode):
        """Presses the shortcut with the backend in `mode`; returns once the backend was asked."""
        set_mode(mode)
        calls = len(backend_calls())
        x_tool("xdotool", "key", shortcut)
        wait_for(f"the backend to be asked ({mode})", lambda: len(backend_calls()) > calls)
        return backend_calls()[-1]

    def test_1_answers_reach_the_bars_or_change_nothing(self):
        # Rows in order, each from the colours the one before left. The portal's answers come in
        # the order it was asked, so a row that should change nothing is proven to have changed
        # nothing once the next row's colour shows and the rest stands as expected.
        rows = (
            ("ctrl+shift+b", "colour", COLOUR, WHITE),
            ("ctrl+shift+f", "cancel", COLOUR, WHITE),
            ("ctrl+shift+f", "other colour", COLOUR, OTHER_COLOUR),
            ("ctrl+shift+b", "no colour", COLOUR, OTHER_COLOUR),
            ("ctrl+shift+b", "out of range", COLOUR, OTHER_COLOUR),
            ("ctrl+shift+b", "negative", COLOUR, OTHER_COLOUR),
            ("ctrl+shift+b", "nan", COLOUR, OTHER_COLOUR),
            ("ctrl+shift+b", "other colour", OTHER_COLOUR, OTHER_COLOUR),
            # A portal that never answers leaves the window working, and the next pick is a new
            # one, for the group it names.
            ("ctrl+shift+b", "hang", OTHER_COLOUR, OTHER_COLOUR),
            ("ctrl+shift+f", "colour", OTHER_COLOUR, COLOUR),
        )
        window = "x11:%x" % int(self.app.window)
        for shortcut, mode, background, text in rows:
            with self.subTest(shortcut=shortcut, mode=mode):
                self.assertEqual(self.pick(shortcut, mode), f"PickColor {window}")
                self.wait_colours(background, text)

    def test_2_a_backend_that_cannot_pick_hands_over_to_the_own_picker(self):
        self.pick("ctrl+shift+f", "other colour")
        self.wait_colours(self.background(), OTHER_COLOUR)
        self.pick("ctrl+shift+b", "cannot")
        corner = tuple(p + LOUPE_OFFSET for p in PICK_POINT)
        wait_for("the own picker's loupe",
                 lambda: x11.Shot(x11.grab_screen(), 0, 0).pixel(*corner) == WHITE)
        x_tool("xdotool", "click", "1")
        self.wait_colours(ROOT, OTHER_COLOUR)

    def test_3_the_preview_shows_its_true_colours_while_the_portal_picks(self):
        # The portal reads the screen itself, at a moment of its own: under a colour-vision view
        # the preview shows its true colours until the portal answers.
        self.pick("ctrl+shift+b", "colour")
        wait_for("background COLOUR", lambda: self.background() == COLOUR)
        x_tool("xdotool", "key", "ctrl+shift+s", "ctrl+shift+s")
        wait_for("the view to change the preview", lambda: self.background() != COLOUR)
        seen = self.background()
        self.pick("ctrl+shift+f", "hang")
        wait_for("the true colours during the pick", lambda: self.background() == COLOUR)
        # The next pick supersedes the hanging one; its answer ends the true colours.
        self.pick("ctrl+shift+f", "other colour")
        wait_for("the view back after the answer", lambda: self.background() == seen)
        x_tool("xdotool", "key", "Escape")
        self.wait_colours(COLOUR, OTHER_COLOUR)


def before():
    missing = [name for name in ("dbus", "gi") if importlib.util.find_spec(name) is None]
    if not os.access(FRONTEND, os.X_OK):
        missing.append("xdg-desktop-portal")
    if missing:
        print(f"skipped: {', '.join(missing)} not installed", file=sys.stderr)
        return x11.SKIP
    return None


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS, before=before, after_start=after_start))
