#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""Tintaro's own screen picker, in its own Xvfb under openbox with no portal on the session bus:
a screen of known colours (xsetroot, a checker of one-pixel squares), Ctrl+Shift+B or
Ctrl+Shift+F, then a click, Enter after arrow keys, Escape or a right click, each through real
input (xdotool). The picked colour must reach the window through its bars; a cancel must change
nothing and give the keyboard back. At scale 1, 2 and 1.75, where the pixel under the pointer is
the one picked and framed by the loupe whatever its place, and an arrow key moves by one pixel of
the screen up to the last one. Another program holding the pointer or the keyboard ends the pick
at once, and a colour-vision view does not change the colour picked from Tintaro's own preview.
The same at scale 1 where a compositing manager is said to run.

    test_screen_picker.py TINTARO_BINARY [--shots DIR] [unittest options]

Exits 77 (CTest's skip code) when Xvfb, xdotool, ImageMagick's import, xsetroot or openbox is
not installed.
"""

import os
import signal
import subprocess
import sys
import unittest

import x11
from places import LOUPE_MIDDLE, LOUPE_OFFSET, PICK_POINT, R_CAPTION
from x11 import App, wait_for, x_tool

TOOLS = ("Xvfb", "xdotool", "import", "xsetroot", "xwininfo")

BLUE = (0x2A, 0x6B, 0x9C)
ORANGE = (0xC0, 0x40, 0x10)
WHITE = (255, 255, 255)
PICKER_NAME = "^Tintaro screen picker$"


def checker(x, y):
    return BLUE if (x + y) % 2 == 0 else ORANGE


def set_root_checker():
    """One-pixel squares, BLUE where x + y is even and ORANGE where it is odd, through an 8 x 2
    bitmap."""
    path = os.path.join(x11.session.root, "checker.xbm")
    with open(path, "w") as f:
        f.write("#define s_width 8\n#define s_height 2\nstatic unsigned char s_bits[] = {\n"
                "   0x55, 0xaa};\n")
    x_tool("xsetroot", "-bitmap", path, "-fg", "#%02x%02x%02x" % BLUE,
           "-bg", "#%02x%02x%02x" % ORANGE)


class Holder:
    """A second client that holds the pointer or the keyboard grab on the root until closed, as
    a game, a screen locker or another picker would, or the selection by which a compositing
    manager says it runs. python-xlib is not at hand; libX11 is."""

    HELPER = """
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_int, ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong,
                           ctypes.c_ulong]
x.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                            ctypes.c_int, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XCreateSimpleWindow.restype = ctypes.c_ulong
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
    [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
d = x.XOpenDisplay(None)
root = x.XDefaultRootWindow(d)
if sys.argv[1] == "pointer":
    status = x.XGrabPointer(d, root, 0, 0, 1, 1, 0, 0, 0)
elif sys.argv[1] == "keyboard":
    status = x.XGrabKeyboard(d, root, 0, 1, 1, 0)
else:
    window = x.XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0)
    x.XSetSelectionOwner(d, x.XInternAtom(d, b"_NET_WM_CM_S0", 0), window, 0)
    status = 0
x.XSync(d, 0)
print(status, flush=True)
sys.stdin.read()
"""

    def __init__(self, what):
        self.proc = subprocess.Popen([sys.executable, "-c", self.HELPER, what],
                                     env=x11.session.env, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE,
                                     preexec_fn=x11.die_with_parent(signal.SIGTERM))
        status = self.proc.stdout.readline().strip()
        if status != b"0":
            self.close()
            raise AssertionError(f"the helper could not take the {what}: {status!r}")

    def close(self):
        self.proc.stdin.close()
        self.proc.wait(10)
        self.proc.stdout.close()


class Picker:
    """The cases, for an App started at `scale` by the class that mixes this in."""
    scale = 1

    @classmethod
    def setUpClass(cls):
        set_root_checker()
        env = dict(NO_PORTAL, QT_SCALE_FACTOR=str(cls.scale)) if cls.scale != 1 else NO_PORTAL
        cls.app = App(cls.__name__, env=env)
        cls.addClassCleanup(cls.app.close)

    def setUp(self):
        self.app.focus()
        x_tool("xdotool", "mousemove", *map(str, PICK_POINT))

    def picker_shown(self):
        return x_tool("xdotool", "search", "--onlyvisible", "--name", PICKER_NAME,
                      check=False).split()

    def loupe_middle(self, x, y):
        """The screen pixel in the loupe's middle cell, for the pointer at (x, y)."""
        offset = round(LOUPE_OFFSET * self.scale)
        middle = int(LOUPE_MIDDLE * self.scale)
        return self.screen_pixel(x + offset + middle, y + offset + middle)

    def screen_pixel(self, x, y):
        return x11.Shot(x11.grab_screen(), 0, 0).pixel(x, y)

    def loupe_corner(self, at):
        return tuple(p + round(LOUPE_OFFSET * self.scale) for p in at)

    def open_picker(self, key, at=PICK_POINT):
        x_tool("xdotool", "key", key)
        wait_for("the loupe to show", lambda: self.screen_pixel(*self.loupe_corner(at)) == WHITE)

    def wait_closed(self, at=PICK_POINT):
        wait_for("the loupe to go", lambda: self.screen_pixel(*self.loupe_corner(at)) != WHITE)

    def background(self):
        return self.app.grab().pixel(3, 3)

    def caption_pixels(self, shot=None):
        shot = shot or self.app.grab()
        return {p for row in shot.box(*(round(v * self.scale) for v in R_CAPTION)) for p in row}

    def colours(self):
        """The background, and the set of pixels that the R caption draws on it, once the window
        has stopped repainting: a wrong colour would show in the repaint after the overlays."""
        shot = self.app.stable_grab()
        return shot.pixel(3, 3), self.caption_pixels(shot)

    def wait_colours(self, background, text):
        # The caption's strokes are wider than a pixel, so the text colour itself is among them.
        wait_for(f"background {background} and text {text}",
                 lambda: self.background() == background and text in self.caption_pixels())

    def test_1_picks_with_click_or_keys(self):
        # (shortcut, what is pressed in the picker, colour given, background, text) in order:
        # each row starts from the colours the one before left.
        cases = (
            ("ctrl+shift+b", ("click", "1"), BLUE, BLUE, WHITE),
            ("ctrl+shift+f", ("key", "Right", "Return"), ORANGE, BLUE, ORANGE),
            ("ctrl+shift+f", ("key", "Right", "Left", "Return"), BLUE, BLUE, BLUE),
            ("ctrl+shift+b", ("key", "Down", "Right", "Right", "KP_Enter"), ORANGE, ORANGE, BLUE),
        )
        for shortcut, action, _, background, text in cases:
            with self.subTest(shortcut=shortcut, action=action):
                self.open_picker(shortcut)
                x_tool("xdotool", *action)
                self.wait_closed()
                self.wait_colours(background, text)
                # Back where the next row expects it.
                x_tool("xdotool", "mousemove", *map(str, PICK_POINT))

    def test_2_cancel_changes_nothing_and_gives_keys_back(self):
        before = self.colours()
        for cancel in (("key", "Escape"), ("click", "3")):
            with self.subTest(cancel=cancel):
                self.open_picker("ctrl+shift+b")
                x_tool("xdotool", *cancel)
                self.wait_closed()
                self.assertEqual(self.colours(), before)
        # The keyboard is the window's again: Home on the first bar sets its red to 0.
        x_tool("xdotool", "key", "Home")
        expected = (0, *before[0][1:])
        wait_for("Home to reach the red bar", lambda: self.background() == expected)


    def test_3_picks_the_device_pixel_under_the_pointer(self):
        # Odd device columns and rows, which a logical position cannot name at scale 2.
        for x, y in ((41, 40), (40, 41), (41, 41), (43, 44), (42, 42)):
            with self.subTest(at=(x, y)):
                x_tool("xdotool", "mousemove", str(x), str(y))
                x_tool("xdotool", "key", "ctrl+shift+b")
                wait_for("the loupe to frame the pixel under the pointer",
                         lambda: self.loupe_middle(x, y) == checker(x, y))
                x_tool("xdotool", "click", "1")
                wait_for("the picker to close", lambda: not self.picker_shown())
                wait_for(f"background {checker(x, y)}",
                         lambda: self.background() == checker(x, y))

    def test_4_arrow_keys_reach_the_last_column_and_row(self):
        width, height = x11.session.width, x11.session.height
        for start, key, end in (((width - 3, height - 9), "Right", (width - 1, height - 9)),
                                ((width - 9, height - 3), "Down", (width - 9, height - 1))):
            with self.subTest(key=key):
                x_tool("xdotool", "mousemove", *map(str, start))
                x_tool("xdotool", "key", "ctrl+shift+b")
                wait_for("the picker to open", self.picker_shown)
                x_tool("xdotool", "key", key, key, key, "Return")
                wait_for("the picker to close", lambda: not self.picker_shown())
                wait_for(f"background {checker(*end)}",
                         lambda: self.background() == checker(*end))

    def test_5_a_grab_held_elsewhere_ends_the_pick_at_once(self):
        red = self.background()[0]
        for held in ("pointer", "keyboard"):
            with self.subTest(held=held):
                holder = Holder(held)
                try:
                    # Sent to the window itself, past the keyboard grab.
                    x_tool("xdotool", "key", "--window", self.app.window, "ctrl+shift+b")
                finally:
                    holder.close()
                # A key reaches the red bar only if no picker holds the keyboard.
                key, red = ("Home", 0) if red else ("End", 255)
                x_tool("xdotool", "key", key)
                wait_for(f"{key} to reach the red bar", lambda: self.background()[0] == red)
                self.assertFalse(self.picker_shown())
        # Afterwards the picker works as before.
        x_tool("xdotool", "mousemove", *map(str, PICK_POINT))
        self.open_picker("ctrl+shift+b")
        x_tool("xdotool", "click", "1")
        wait_for("a pick after the grabs", lambda: self.background() == checker(*PICK_POINT))

    def test_6_a_colour_vision_view_does_not_change_what_is_picked(self):
        # The background from the root, then a view on, and the text picked from the preview.
        x_tool("xdotool", "mousemove", *map(str, PICK_POINT))
        self.open_picker("ctrl+shift+b")
        x_tool("xdotool", "click", "1")
        wait_for("background BLUE", lambda: self.background() == BLUE)
        x_tool("xdotool", "key", "ctrl+shift+s", "ctrl+shift+s")
        wait_for("the view to change the preview", lambda: self.background() != BLUE)
        # Near the preview's corner, on the screen where the window is wider than it (at 2×).
        at = (max(self.app.x + round(3 * self.scale), 2), self.app.y + round(3 * self.scale))
        x_tool("xdotool", "mousemove", *map(str, at))
        self.open_picker("ctrl+shift+f", at)
        x_tool("xdotool", "click", "1")
        self.wait_closed(at)
        # Back in normal vision the text is the background's own colour: the caption vanishes.
        x_tool("xdotool", "key", "Escape")
        wait_for("the text in the background's true colour",
                 lambda: self.background() == BLUE and self.caption_pixels() == {BLUE})


class AtScale1(Picker, unittest.TestCase):
    pass


class UnderACompositor(Picker, unittest.TestCase):
    """As at scale 1 where a compositing manager is said to run: the screen is copied before the
    picker shows it."""

    @classmethod
    def setUpClass(cls):
        holder = Holder("compositor")
        cls.addClassCleanup(holder.close)
        super().setUpClass()


class AtScale2(Picker, unittest.TestCase):
    scale = 2


class AtScale175(Picker, unittest.TestCase):
    scale = 1.75


NO_PORTAL = {}


def after_start():
    # A session bus that is not there: the portal cannot be reached, so the picker is Tintaro's.
    NO_PORTAL["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(x11.session.root,
                                                                        "no-bus")


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS, after_start=after_start))
