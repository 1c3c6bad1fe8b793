#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""Tintaro's own screen picker, in its own Xvfb under openbox with no portal on the session bus:
a screen of known colours (xsetroot), Ctrl+Shift+B or Ctrl+Shift+F, then a click, Enter after
arrow keys, Escape or a right click, each through real input (xdotool). The picked colour must
reach the window through its bars; a cancel must change nothing and give the keyboard back.
At scale 1 and at scale 2, where an arrow key must still move by one pixel of the screen.

    test_screen_picker.py TINTARO_BINARY [--shots DIR] [unittest options]

Exits 77 (CTest's skip code) when Xvfb, xdotool, ImageMagick's import, xsetroot or openbox is
not installed.
"""

import os
import sys
import unittest

import x11
from x11 import App, wait_for, x_tool

TOOLS = ("Xvfb", "xdotool", "import", "xsetroot")

BLUE = (0x2A, 0x6B, 0x9C)
ORANGE = (0xC0, 0x40, 0x10)
WHITE = (255, 255, 255)
# The R caption, which shows the text colour.
R_CAPTION = (16, 56, 11, 16)
# Where the pointer rests on the root, clear of the window, with room for the loupe below right.
POINT = (40, 40)
# Between the pointer and the loupe's corner, in logical pixels.
LOUPE_OFFSET = 24


def set_root_stripes():
    """Columns one pixel wide: BLUE on even x, ORANGE on odd x, through an 8 x 1 bitmap."""
    path = os.path.join(x11.session.root, "stripes.xbm")
    with open(path, "w") as f:
        f.write("#define s_width 8\n#define s_height 1\nstatic unsigned char s_bits[] = {\n"
                "   0x55};\n")
    x_tool("xsetroot", "-bitmap", path, "-fg", "#%02x%02x%02x" % BLUE,
           "-bg", "#%02x%02x%02x" % ORANGE)


class Picker:
    """The cases, for an App started at `scale` by the class that mixes this in."""
    scale = 1

    def setUp(self):
        self.app.focus()
        x_tool("xdotool", "mousemove", *map(str, POINT))

    def screen_pixel(self, x, y):
        return x11.Shot(x11.grab_screen(), 0, 0).pixel(x, y)

    def loupe_corner(self):
        return tuple(p + LOUPE_OFFSET * self.scale for p in POINT)

    def open_picker(self, key):
        x_tool("xdotool", "key", key)
        wait_for("the loupe to show", lambda: self.screen_pixel(*self.loupe_corner()) == WHITE)

    def wait_closed(self):
        wait_for("the loupe to go", lambda: self.screen_pixel(*self.loupe_corner()) != WHITE)

    def background(self):
        return self.app.grab().pixel(3, 3)

    def caption_pixels(self, shot=None):
        shot = shot or self.app.grab()
        return {p for row in shot.box(*(v * self.scale for v in R_CAPTION)) for p in row}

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
            ("ctrl+shift+b", ("key", "Down", "Right", "Right", "Right", "KP_Enter"), ORANGE,
             ORANGE, BLUE),
        )
        for shortcut, action, _, background, text in cases:
            with self.subTest(shortcut=shortcut, action=action):
                self.open_picker(shortcut)
                x_tool("xdotool", *action)
                self.wait_closed()
                self.wait_colours(background, text)
                # Back where the next row expects it.
                x_tool("xdotool", "mousemove", *map(str, POINT))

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


class AtScale1(Picker, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        set_root_stripes()
        cls.app = App(cls.__name__, env=NO_PORTAL)
        cls.addClassCleanup(cls.app.close)


class AtScale2(Picker, unittest.TestCase):
    scale = 2

    @classmethod
    def setUpClass(cls):
        set_root_stripes()
        cls.app = App(cls.__name__, env=dict(NO_PORTAL, QT_SCALE_FACTOR="2"))
        cls.addClassCleanup(cls.app.close)


NO_PORTAL = {}


def after_start():
    # A session bus that is not there: the portal cannot be reached, so the picker is Tintaro's.
    NO_PORTAL["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(x11.session.root,
                                                                        "no-bus")


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS, after_start=after_start))
