#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""Starts the built tintaro in its own Xvfb and checks it from outside, the way a person sees it:
where the window opens, what colours it shows, what a click on a scroll bar changes, and what the
text panel shows with and without text.txt beside the program.

    test_window.py TINTARO_BINARY [--shots DIR] [--wm openbox] [unittest options]

With --wm openbox the same checks run under a window manager that frames the window, as a
desktop does. Exits 77 (CTest's skip code) when an X tool it needs is not installed. With --shots every screen
grab is also written to DIR as a PNG (needs ImageMagick's convert), to look at when a check fails.
Test names after the binary pick single checks; the text panel's two are
    test_window.py TINTARO_BINARY StartUp.test_panel_shows_missing_file_message TextFile
"""

import sys
import unittest

import x11
from places import R_CAPTION
from x11 import App, brightest, wait_for

TOOLS = ("Xvfb", "xdotool", "import")

WINDOW_W, WINDOW_H = 531, 226

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

BGCOLOR_HEADING = (88, 40, 54, 12)
TEXT_PANEL = (344, 8, 177, 209)
BG_GREEN_BAR = (32, 80, 169, 17)
TEXT_RED_BAR = (32, 152, 169, 17)
# Window background that no control, label or panel text covers.
BACKGROUND_POINTS = ((3, 3), (330, 3), (240, 45), (330, 120), (4, 140), (5, 222), (338, 222),
                     (527, 222), (527, 3))

# The missing-file message, its two lines wrapped to the panel's width, stays in the top half.
PANEL_MESSAGE_BOTTOM = TEXT_PANEL[1] + TEXT_PANEL[3] // 2


# --- reading the screen -----------------------------------------------------------------------

def lit(p):
    """A pixel of white text (or its anti-aliased edge) on a dark background."""
    return min(p) >= 128


def lit_rows(shot, box):
    """Client y of every row of the box that holds text pixels."""
    top = box[1]
    return [top + i for i, row in enumerate(shot.box(*box)) if any(map(lit, row))]


def bands(ys):
    """Groups consecutive rows into (first, last) runs: one per line of text."""
    runs = []
    for y in ys:
        if runs and y == runs[-1][1] + 1:
            runs[-1][1] = y
        else:
            runs.append([y, y])
    return [tuple(r) for r in runs]


# --- tests --------------------------------------------------------------------------------------

class AppTestCase(unittest.TestCase):
    text_file = None  # bytes of the text.txt beside the program, or None for no file

    @classmethod
    def setUpClass(cls):
        cls.app = App(cls.__name__, cls.text_file)
        cls.addClassCleanup(cls.app.close)

    def assertBackground(self, shot, colour):
        for x, y in BACKGROUND_POINTS:
            self.assertEqual(shot.pixel(x, y), colour, f"background at ({x}, {y})")


class StartUp(AppTestCase):
    def test_window_opens_at_fixed_size_centred(self):
        app = self.app
        self.assertEqual((app.width, app.height), (WINDOW_W, WINDOW_H))
        if x11.session.wm:
            # The check means something only if the manager did put a title bar above the window.
            left, right, top, bottom = app.frame_extents()
            self.assertGreater(top, 0, f"{x11.session.wm} drew no frame")
        # The client area's centre, whatever frame surrounds it.
        self.assertAlmostEqual(app.x + WINDOW_W / 2, x11.session.width / 2, delta=1)
        self.assertAlmostEqual(app.y + WINDOW_H / 2, x11.session.height / 2, delta=1)

    def test_black_background_white_labels(self):
        shot = self.app.stable_grab()
        self.assertBackground(shot, BLACK)
        for name, box in (("'R' caption", R_CAPTION), ("BGCOLOR heading", BGCOLOR_HEADING)):
            self.assertGreaterEqual(min(brightest(shot.box(*box))), 240, f"{name} is not white")

    def test_panel_shows_missing_file_message(self):
        shot = self.app.stable_grab()
        rows = lit_rows(shot, TEXT_PANEL)
        lines = bands(rows)
        self.assertGreaterEqual(len(lines), 2, f"panel text lines {lines}: expected the message")
        self.assertLess(rows[0], TEXT_PANEL[1] + 24, "the message does not start at the top")
        self.assertLessEqual(rows[-1], PANEL_MESSAGE_BOTTOM,
                             f"panel text lines {lines} reach below the message")


class ScrollBars(AppTestCase):
    def test_bars_recolour_background_and_text(self):
        app = self.app
        app.stable_grab()

        left, top, width, height = BG_GREEN_BAR
        app.click(left + width - 8, top + height // 2)
        wait_for("the background to turn (0, 1, 0)",
                 lambda: app.grab().pixel(*BACKGROUND_POINTS[0]) == (0, 1, 0))
        shot = app.stable_grab()
        self.assertBackground(shot, (0, 1, 0))
        self.assertEqual(brightest(shot.box(*R_CAPTION)), WHITE)

        # The text-red thumb sits at the right end; each click on the track left of it is -5.
        left, top, width, height = TEXT_RED_BAR
        for red in range(250, 225, -5):
            app.click(left + 40, top + height // 2)
            wait_for(f"the captions to turn ({red}, 255, 255)",
                     lambda: brightest(app.grab().box(*R_CAPTION)) == (red, 255, 255))
        shot = app.stable_grab()
        self.assertEqual(brightest(shot.box(*R_CAPTION)), (230, 255, 255))
        self.assertBackground(shot, (0, 1, 0))


class TextFile(AppTestCase):
    text_file = "\n".join(["████████"] * 30).encode()

    def test_panel_shows_file_beside_program(self):
        shot = self.app.stable_grab()
        rows = lit_rows(shot, TEXT_PANEL)
        self.assertTrue(rows, "the panel is empty")
        self.assertGreater(rows[-1], TEXT_PANEL[1] + TEXT_PANEL[3] * 3 // 4,
                           "the file's lines do not reach down the panel")
        # Full blocks fill most of each line; the current directory's short text.txt would not.
        panel = [p for row in shot.box(*TEXT_PANEL) for p in row]
        share = sum(map(lit, panel)) / len(panel)
        self.assertGreater(share, 0.3, f"only {share:.0%} of the panel is lit")


class Closing(unittest.TestCase):
    def test_close_request_ends_the_program_normally(self):
        # The one way out that the program has. A normal exit also lets a sanitizer build's
        # leak checker look at everything the program still holds at the end.
        app = App("Closing")
        self.addCleanup(app.close)
        status = app.close_by_request()
        self.assertEqual(status, 0, f"exit status {status}: {app.output()}")


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS))
