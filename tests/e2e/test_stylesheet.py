#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""Starts the built tintaro in its own Xvfb with Qt's -stylesheet option and a style sheet whose
bars draw only a thin thumb over the window, as KDE's Breeze and many style sheets do, and checks
that a new background shows under every bar, the ones that did not move as much as the one that
did.

    test_stylesheet.py TINTARO_BINARY [--shots DIR] [unittest options]

Exits 77 (CTest's skip code) when Xvfb, xdotool or ImageMagick's import is not installed.
"""

import os
import sys
import unittest

import x11
from x11 import App

TOOLS = ("Xvfb", "xdotool", "import")

# The bars are transparent but for a 3-pixel thumb across their middle rows.
SEE_THROUGH_BARS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                "see-through-bars.qss")

# Client coordinates of the bars' tops, Hs1 to Hs6; each is 169 wide from x = 32.
BAR_TOPS = {"Hs1": 56, "Hs2": 80, "Hs3": 104, "Hs4": 152, "Hs5": 176, "Hs6": 200}
# Rows and columns of a bar that the style sheet leaves to the window, clear of the thumbs, which
# stay near the ends here, and of the focused thumb's mark.
SEE_THROUGH_POINTS = [(x, dy) for x in (70, 110, 150) for dy in (1, 4, 14)]
BACKGROUND_POINT = (330, 3)

# Keys and the background they leave; the focus starts on Hs1.
STEPS = (
    ("End", (255, 0, 0)),
    ("Tab Right", (255, 1, 0)),
    ("Tab Page_Down", (255, 1, 5)),
    ("shift+Tab shift+Tab Home", (0, 1, 5)),
)


class SeeThroughBars(unittest.TestCase):
    def test_new_background_shows_under_every_bar(self):
        app = App("SeeThroughBars", args=["-stylesheet", SEE_THROUGH_BARS])
        self.addCleanup(app.close)
        app.focus()
        for keys, background in STEPS:
            x11.x_tool("xdotool", "key", *keys.split())
            x11.wait_for(f"background {background} after {keys!r}",
                         lambda: app.grab().pixel(*BACKGROUND_POINT) == background)
            shot = app.stable_grab()
            for name, top in BAR_TOPS.items():
                for x, dy in SEE_THROUGH_POINTS:
                    self.assertEqual(shot.pixel(x, top + dy), background,
                                     f"under {name} at ({x}, {top + dy}) after {keys!r}")


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS))
