#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""Starts the built tintaro at twice the pixel density in its own Xvfb and checks, from outside,
that the window is 1062 x 452 device pixels, that every control sits at twice its place and size,
and that the text is drawn at the higher resolution rather than enlarged.

    test_hidpi.py TINTARO_BINARY [--shots DIR] [unittest options]

On X11, Qt 6.4 takes a scale factor from Xft.dpi (192 / 96 = 2) and multiplies it by
QT_SCALE_FACTOR, so QT_SCALE_FACTOR=2 on a desktop with Xft.dpi 192 scales by 4 (2124 x 904).
Exactly 2 comes from Xft.dpi 192 alone, which is what a HiDPI X11 desktop sets; from
QT_SCALE_FACTOR=2 with Xft.dpi 96 (or none); or from QT_SCREEN_SCALE_FACTORS=2, which takes the
place of the factor from Xft.dpi 192. All three are checked. (QT_ENABLE_HIGHDPI_SCALING=0 with
Xft.dpi 192 is no way out: the layout stays at scale 1 while the fonts double.) Xft.dpi is set with
xrdb before the program starts.

Exits 77 (CTest's skip code) when Xvfb, xdotool, ImageMagick's import or xrdb is not installed.
"""

import functools
import sys
import unittest

import x11
from x11 import App, brightest

TOOLS = ("Xvfb", "xdotool", "import", "xrdb")
# Room for the doubled window, centred.
SCREEN = (1600, 900)

SCALE = 2
WINDOW = (531, 226)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

# Boxes are (left, top, width, height) in client pixels at scale 1.
# Controls draw their own frames, so at scale 2 they cover exactly twice their box. Each is looked
# for a pixel beyond its box, except on the left of the code boxes, where "#" touches them.
CONTROLS = (
    ("BODY box", (16, 8, 297, 19), 1),
    ("BGCOLOR # box", (256, 104, 57, 18), 0),
    ("FONTCOLOR # box", (256, 200, 57, 18), 0),
    ("BGCOLOR R bar", (32, 56, 169, 17), 1),
    ("FONTCOLOR R bar", (32, 152, 169, 17), 1),
    ("FONTCOLOR B bar", (32, 200, 169, 17), 1),
)
# Regions that hold text and nothing else. Glyphs are hinted for their size, so the ink at scale 2
# is compared with twice the ink at scale 1 to within a few pixels.
TEXT = (
    ("caption R of BGCOLOR", (10, 54, 20, 20)),
    ("caption B of FONTCOLOR", (10, 198, 20, 20)),
    ("value 0 of BGCOLOR R", (205, 54, 30, 20)),
    ("value 255 of FONTCOLOR R", (203, 150, 32, 22)),
    ("BGCOLOR heading", (80, 34, 70, 20)),
    ("FONTCOLOR heading", (74, 130, 84, 20)),
    ("# before the BGCOLOR box", (240, 101, 16, 22)),
    ("text panel", (340, 4, 185, 218)),
)
TEXT_SLACK = 3
# Columns of 12-point text, for judging sharpness.
CAPTIONS = (10, 54, 20, 166)
VALUES = (203, 54, 32, 166)
PANEL = (340, 4, 185, 218)
# Window background that no control, label or panel text covers.
BACKGROUND_POINTS = ((3, 3), (330, 3), (240, 45), (330, 120), (4, 140), (5, 222), (338, 222),
                     (527, 222), (527, 3))


def scaled(box, by=SCALE):
    return tuple(v * by for v in box)


def ink(shot, box):
    """The bounding box of everything drawn on the black background inside box, or None."""
    left, top, width, height = box
    xs, ys = [], []
    for y, row in enumerate(shot.box(*box), top):
        for x, p in enumerate(row, left):
            if max(p) >= 64:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def solid_to_fringe(shot, box):
    """Solid pixels of white text per pixel of its anti-aliased fringe.

    Drawing text at twice the resolution doubles the width of its strokes but not of their
    anti-aliased edge, so this share about doubles. Enlarging the picture instead keeps it (pixel
    doubling) or lowers it (smoothing).
    """
    levels = [sum(p) // 3 for row in shot.box(*box) for p in row]
    solid = sum(level >= 208 for level in levels)
    fringe = sum(48 <= level < 208 for level in levels)
    return solid / max(1, fringe)


def set_xft_dpi(dpi):
    x11.x_tool("xrdb", "-nocpp", "-merge", input=f"Xft.dpi: {dpi}\n".encode())
    resources = x11.x_tool("xrdb", "-query").decode().split("\n")
    if f"Xft.dpi:\t{dpi}" not in resources:
        raise AssertionError(f"the X server did not keep Xft.dpi {dpi}: {resources}")


@functools.cache
def reference():
    """The window at scale 1, grabbed once."""
    set_xft_dpi(96)
    app = App("Reference")
    try:
        return app.stable_grab()
    finally:
        app.close()


class Scaled:
    """Checks of one environment that should scale by exactly 2."""
    dpi = None
    env = None

    @classmethod
    def setUpClass(cls):
        cls.reference = reference()
        set_xft_dpi(cls.dpi)
        cls.app = App(cls.__name__, env=cls.env)
        cls.addClassCleanup(cls.app.close)
        cls.shot = cls.app.stable_grab()

    def test_window_is_twice_the_size(self):
        self.assertEqual((self.app.width, self.app.height), scaled(WINDOW))

    def test_controls_at_twice_their_place_and_size(self):
        for name, box, left_margin in CONTROLS:
            with self.subTest(name):
                grown = (box[0] - left_margin, box[1] - 1, box[2] + left_margin + 1, box[3] + 2)
                self.assertEqual(ink(self.shot, scaled(grown)), scaled(box))

    def test_text_at_twice_its_place_and_size(self):
        for name, region in TEXT:
            with self.subTest(name):
                at_one = ink(self.reference, region)
                at_two = ink(self.shot, scaled(region))
                self.assertIsNotNone(at_one, "no text at scale 1")
                self.assertIsNotNone(at_two, "no text at scale 2")
                for edge, got, want in zip(("left", "top", "width", "height"), at_two,
                                           scaled(at_one)):
                    self.assertAlmostEqual(got, want, delta=TEXT_SLACK,
                                           msg=f"{edge} {at_two} against twice {at_one}")

    def test_colours(self):
        for x, y in BACKGROUND_POINTS:
            self.assertEqual(self.shot.pixel(x * SCALE, y * SCALE), BLACK,
                             f"background at ({x}, {y}) times 2")
        for name, region in TEXT[:4]:
            self.assertEqual(brightest(self.shot.box(*scaled(region))), WHITE, f"{name} colour")

    def test_text_drawn_at_the_higher_resolution(self):
        for name, region in (("captions", CAPTIONS), ("values", VALUES), ("panel", PANEL)):
            with self.subTest(name):
                at_one = solid_to_fringe(self.reference, region)
                at_two = solid_to_fringe(self.shot, scaled(region))
                self.assertGreaterEqual(at_two, 1.5 * at_one,
                                        f"solid/fringe {at_two:.2f} at scale 2, {at_one:.2f} at 1")


class XftDpi192(Scaled, unittest.TestCase):
    dpi = 192
    env = {}


class ScaleFactor2AtXftDpi96(Scaled, unittest.TestCase):
    dpi = 96
    env = {"QT_SCALE_FACTOR": "2"}


class ScreenScaleFactors2AtXftDpi192(Scaled, unittest.TestCase):
    dpi = 192
    env = {"QT_SCREEN_SCALE_FACTORS": "2"}


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS, screen=SCREEN))
