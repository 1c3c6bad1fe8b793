#!/usr/bin/python3
"""Pastes what tintaro gives into web pages and lets a browser draw them: the body tag from the
tag box (Ctrl+A, Ctrl+C) and the CSS from Ctrl+Shift+C, each read back from the X clipboard, must
colour a page rendered by headless Chromium exactly as the window shows its own background and
text.

    test_browser.py TINTARO_BINARY [--shots DIR] [unittest options]

Exits 77 (CTest's skip code) when Xvfb, xdotool, ImageMagick, xclip or Chromium is not installed.
"""

import os
import shutil
import subprocess
import sys
import unittest

import x11
from x11 import App

TOOLS = ("Xvfb", "xdotool", "import", "convert", "xclip")
BROWSERS = ("chromium", "chromium-browser")

# Client coordinates: a point of bare background, the "R" caption of the background group, and a
# point inside the tag box.
BACKGROUND = (3, 3)
R_CAPTION = (16, 56, 11, 16)
TAG_BOX = (100, 16)

# A block in the page's text colour, so the check reads whole pixels rather than a glyph's
# antialiased edges; the body's 8 px margin keeps the page's own background around it.
BLOCK = "div { width: 40px; height: 40px; background-color: currentColor; }"
BLOCK_POINT = (28, 28)
PAGE_BACKGROUND_POINT = (4, 4)


def browser():
    return next((shutil.which(b) for b in BROWSERS if shutil.which(b)), None)


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=x11.session.env,
                            stdin=subprocess.DEVNULL, capture_output=True, timeout=10)
    return result.stdout.decode() if result.returncode == 0 else ""


def render(name, html):
    """The page as headless Chromium draws it, as a function from a point to its (r, g, b)."""
    root = os.path.join(x11.session.root, name)
    os.makedirs(os.path.join(root, "home"))
    page, shot = os.path.join(root, "page.html"), os.path.join(root, "page.png")
    with open(page, "w", encoding="utf-8") as f:
        f.write(html)
    args = [browser(), "--headless", "--disable-gpu", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + os.path.join(root, "profile"), "--force-color-profile=srgb",
            "--hide-scrollbars", "--window-size=320,240", "--screenshot=" + shot,
            "file://" + page]
    if os.geteuid() == 0:
        args.insert(1, "--no-sandbox")  # Chromium refuses to start its sandbox as root
    env = {k: v for k, v in x11.session.env.items() if k != "DISPLAY"}
    env["HOME"] = os.path.join(root, "home")
    subprocess.run(args, env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=60,
                   check=True)
    size = subprocess.run(["convert", shot, "-format", "%w", "info:"], capture_output=True,
                          check=True, timeout=20).stdout
    width = int(size)
    data = subprocess.run(["convert", shot, "-depth", "8", "rgb:-"], capture_output=True,
                          check=True, timeout=20).stdout

    def pixel(point):
        i = (point[1] * width + point[0]) * 3
        return tuple(data[i:i + 3])
    return pixel


class Browser(unittest.TestCase):
    def test_tag_and_css_colour_a_page_as_the_window_does(self):
        app = App("browser")
        self.addCleanup(app.close)
        app.focus()
        # Background FF000A, text 00FFFF: every channel of both differs from its neighbours, so a
        # swapped channel or colour shows.
        x11.x_tool("xdotool", "key", "End", "Tab", "Tab", "Page_Down", "Page_Down", "Tab", "Home")
        background, text = (255, 0, 10), (0, 255, 255)

        def window_shows():
            shot = app.grab()
            return (shot.pixel(*BACKGROUND) == background
                    and any(text in row for row in shot.box(*R_CAPTION)))
        x11.wait_for(f"the window in {background} and {text}", window_shows)

        x11.x_tool("xdotool", "key", "ctrl+shift+c")
        css = x11.wait_for("the CSS on the clipboard",
                           lambda: clipboard() if clipboard().startswith("body {") else None)
        self.assertEqual(css, "body { background-color: #FF000A; color: #00FFFF; }")
        app.click(*TAG_BOX)
        x11.x_tool("xdotool", "key", "ctrl+a", "ctrl+c")
        tag = x11.wait_for("the tag on the clipboard",
                           lambda: clipboard() if clipboard().startswith("<BODY") else None)
        self.assertEqual(tag, "<BODY BGCOLOR=#FF000A TEXT=#00FFFF>")

        pages = {
            "tag": f"<html><head><style>{BLOCK}</style></head>{tag}<div></div></body></html>",
            "css": f"<html><head><style>{css} {BLOCK}</style></head><body><div></div></body>"
                   "</html>",
        }
        for name, html in pages.items():
            with self.subTest(name):
                pixel = render(name, html)
                self.assertEqual(pixel(PAGE_BACKGROUND_POINT), background)
                self.assertEqual(pixel(BLOCK_POINT), text)


def before():
    if browser() is None:
        return x11.missing_tool("chromium not installed")
    return None


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS, before=before))
