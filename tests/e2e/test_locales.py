#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""Runs the built tintaro in its own Xvfb under the plain C locale, the design's Japanese one and a
right-to-left Arabic one, works the bars by keyboard, and checks that every locale draws the
window pixel for pixel as C does, at start and after every key: the same face (fontconfig names
it in Japanese under ja_JP), bars and texts left to right, the arrow keys moving the thumbs the
way they point, and the panel's Japanese message with its "。" at the end of its line.

    test_locales.py TINTARO_BINARY [--shots DIR] [unittest options]

Exits 77 (CTest's skip code) when Xvfb, xdotool or ImageMagick's import is not installed. The
locales need not be generated: Qt and fontconfig take the language from LANG either way, and the
set-up (tools/setup.sh test) generates them for glibc as well.
"""

import sys
import unittest

import x11
from x11 import App

TOOLS = ("Xvfb", "xdotool", "import")

WINDOW_W, WINDOW_H = 531, 226
LOCALES = ("C.UTF-8", "ja_JP.UTF-8", "ar_EG.UTF-8")
# Client coordinates: window background that nothing covers, and the text-red "R" caption.
BACKGROUND_POINT = (330, 3)
R_CAPTION = (16, 152, 11, 16)

# Keys, and the background and text colours they leave. Left and Right are the arrows that a
# right-to-left layout would turn around. Every step changes a colour, so a grab cannot come before
# the key has been handled; the focus stays on the bars, so no text cursor blinks in a grab.
STEPS = (
    ("End", (255, 0, 0), (255, 255, 255)),
    ("Left", (254, 0, 0), (255, 255, 255)),
    ("Tab Right", (254, 1, 0), (255, 255, 255)),
    ("Page_Down", (254, 6, 0), (255, 255, 255)),
    ("Tab End", (254, 6, 255), (255, 255, 255)),
    ("Tab Left", (254, 6, 255), (254, 255, 255)),
    ("Page_Up", (254, 6, 255), (249, 255, 255)),
)


def run(locale):
    """The window's client pixels at start and after each step, under one locale."""
    env = {"LANG": locale, "LC_ALL": locale, "LANGUAGE": "", "FC_LANG": ""}
    app = App(f"Locale-{locale}", env=env)
    try:
        app.focus()
        pictures = [("start-up", app.stable_grab().box(0, 0, WINDOW_W, WINDOW_H))]
        for keys, background, text in STEPS:
            x11.x_tool("xdotool", "key", *keys.split())

            def shown():
                shot = app.grab()
                return (shot.pixel(*BACKGROUND_POINT) == background
                        and any(text in row for row in shot.box(*R_CAPTION)))
            x11.wait_for(f"background {background} and text {text} after {keys!r} under {locale}",
                         shown)
            pictures.append((keys, app.stable_grab().box(0, 0, WINDOW_W, WINDOW_H)))
        return pictures
    finally:
        app.close()


def differences(rows, expected):
    return [(x, y) for y, (row, want) in enumerate(zip(rows, expected))
            for x, (p, q) in enumerate(zip(row, want)) if p != q]


class Locales(unittest.TestCase):
    def test_every_locale_draws_the_window_as_c_does(self):
        reference = run(LOCALES[0])
        for locale in LOCALES[1:]:
            with self.subTest(locale=locale):
                for (step, rows), (_, expected) in zip(run(locale), reference):
                    diff = differences(rows, expected)
                    if diff:
                        self.fail(f"{len(diff)} pixels differ from C.UTF-8 after {step!r}, "
                                  f"the first at {diff[:3]}")


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS))
