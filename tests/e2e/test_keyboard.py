#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""Works the built tintaro by keyboard alone, in its own Xvfb, through real key events (xdotool,
no pointer): moving between the controls with Tab and Shift+Tab, setting the bars with the
arrows, Page Up/Down and Home/End, and typing a code by hand. After every key the window's
colours are read off the screen and, where AT-SPI can be used, the three boxes and the focused
control from the accessibility bus.

    test_keyboard.py TINTARO_BINARY [--shots DIR] [unittest options]

Exits 77 (CTest's skip code) when Xvfb, xdotool or ImageMagick's import is not installed. Without
dbus-run-session, at-spi-bus-launcher or pyatspi it checks the colours only, and says so.
"""

import sys
import unittest

import a11y
import x11
from places import R_CAPTION
from x11 import App

TOOLS = ("Xvfb", "xdotool", "import")

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
BACKGROUND_POINTS = ((3, 3), (330, 3), (240, 45), (4, 140), (527, 222))

use_atspi = False  # set by before()


class Type(str):
    """Text typed with `xdotool type`, rather than key names."""


def tag(background, text):
    return f"<BODY BGCOLOR=#{background} TEXT=#{text}>"


START = {"focus": "BGCOLOR R", "bg": BLACK, "fg": WHITE,
         "BGCOLOR #": "000000", "FONTCOLOR #": "FFFFFF", "BODY": tag("000000", "FFFFFF")}

# Keys, and what they change. Every step checks the whole state, so a key that does more than it
# should fails as well.
STEPS = (
    ("End", {"bg": (255, 0, 0), "BGCOLOR #": "FF0000", "BODY": tag("FF0000", "FFFFFF")}),
    ("Tab", {"focus": "BGCOLOR G"}),
    ("Tab", {"focus": "BGCOLOR B"}),
    ("Page_Down", {"bg": (255, 0, 5), "BGCOLOR #": "FF0005", "BODY": tag("FF0005", "FFFFFF")}),
    ("Page_Down", {"bg": (255, 0, 10), "BGCOLOR #": "FF000A", "BODY": tag("FF000A", "FFFFFF")}),
    ("Tab", {"focus": "FONTCOLOR R"}),
    ("Home", {"fg": (0, 255, 255), "FONTCOLOR #": "00FFFF", "BODY": tag("FF000A", "00FFFF")}),
    ("shift+Tab", {"focus": "BGCOLOR B"}),
    ("Left", {"bg": (255, 0, 9), "BGCOLOR #": "FF0009", "BODY": tag("FF0009", "00FFFF")}),
    ("Tab", {"focus": "FONTCOLOR R"}),
    ("Tab", {"focus": "FONTCOLOR G"}),
    ("Tab", {"focus": "FONTCOLOR B"}),
    ("Tab", {"focus": "BGCOLOR #"}),
    # A code typed by hand changes neither the window nor the tag until the other colour changes.
    ("End shift+Home", {}),
    (Type("12AB34"), {"BGCOLOR #": "12AB34"}),
    ("shift+Tab", {"focus": "FONTCOLOR B"}),
    ("Left", {"fg": (0, 255, 254), "FONTCOLOR #": "00FFFE", "BODY": tag("12AB34", "00FFFE")}),
    ("Tab", {"focus": "BGCOLOR #"}),
    ("Tab", {"focus": "FONTCOLOR #"}),
    ("Tab", {"focus": "BODY"}),
    ("Tab", {"focus": "BGCOLOR R"}),
    ("Page_Up", {"bg": (250, 0, 9), "BGCOLOR #": "FA0009", "BODY": tag("FA0009", "00FFFE")}),
    ("Down", {"bg": (251, 0, 9), "BGCOLOR #": "FB0009", "BODY": tag("FB0009", "00FFFE")}),
    ("Up", {"bg": (250, 0, 9), "BGCOLOR #": "FA0009", "BODY": tag("FA0009", "00FFFE")}),
    ("Tab", {"focus": "BGCOLOR G"}),
    ("Right", {"bg": (250, 1, 9), "BGCOLOR #": "FA0109", "BODY": tag("FA0109", "00FFFE")}),
)


class KeyboardSession(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = App(cls.__name__, env=a11y.APP_ENV if use_atspi else None)
        cls.addClassCleanup(cls.app.close)
        cls.window = a11y.window_of(cls.app) if use_atspi else None
        # Without a window manager nothing gives the new window the keyboard.
        cls.app.focus()

    def assertState(self, state, after):
        app = self.app

        def on_screen():
            shot = app.grab()
            return (all(shot.pixel(x, y) == state["bg"] for x, y in BACKGROUND_POINTS)
                    and any(state["fg"] in row for row in shot.box(*R_CAPTION)))
        x11.wait_for(f"background {state['bg']} and text {state['fg']} after {after}", on_screen)
        if not use_atspi:
            return
        window = self.window
        a11y.wait_for(f"focus on {state['focus']} after {after}",
                      lambda: a11y.focused(window) == [state["focus"]])
        for name in ("BGCOLOR #", "FONTCOLOR #", "BODY"):
            box = a11y.named(window, name)
            a11y.wait_for(f"{name} to read {state[name]!r} after {after}",
                          lambda: a11y.text_of(box) == state[name])

    def test_session_by_keyboard_alone(self):
        state = dict(START)
        self.assertState(state, "start-up")
        for number, (keys, changes) in enumerate(STEPS, 1):
            if isinstance(keys, Type):
                x11.x_tool("xdotool", "type", keys)
            else:
                x11.x_tool("xdotool", "key", *keys.split())
            state.update(changes)
            self.assertState(state, f"step {number} ({keys!r})")


def before():
    global use_atspi
    gone = a11y.missing()
    if gone:
        return x11.missing_tool(f"{', '.join(gone)} not installed",
                                instead="checking colours only, not focus and texts")
    a11y.reexec_on_private_bus()
    use_atspi = True
    return None


def after_start():
    if use_atspi:
        a11y.start_bus()


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS, before=before, after_start=after_start))
