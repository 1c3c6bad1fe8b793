#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""Pastes what tintaro gives into web pages and lets a browser draw them: the body tag from the
tag box (Ctrl+A, Ctrl+C), the CSS from Ctrl+Shift+C and the panel's sample from Ctrl+Shift+H, each
read back from the X clipboard, must colour a page rendered by headless Chromium exactly as the
window shows its own background and text. The other way, a style sheet and a lone code offered
on the clipboard by another program (xclip) must colour the window when pasted with Ctrl+Shift+V.

    test_browser.py TINTARO_BINARY [--shots DIR] [unittest options]

Exits 77 (CTest's skip code) when Xvfb, xdotool, ImageMagick, xclip or Chromium is not installed.
"""

import os
import shutil
import signal
import subprocess
import sys
import unittest

import x11
from places import R_CAPTION
from x11 import App

TOOLS = ("Xvfb", "xdotool", "import", "convert", "xclip")
BROWSERS = ("chromium", "chromium-browser")

# Client coordinates: a point of bare background, the "R" caption of the background group, and a
# point inside the tag box.
BACKGROUND = (3, 3)
TAG_BOX = (100, 16)

# A block in the page's text colour, so the check reads whole pixels rather than a glyph's
# antialiased edges; the body's 8 px margin keeps the page's own background around it.
BLOCK = "div { width: 40px; height: 40px; background-color: currentColor; }"
BLOCK_POINT = (28, 28)
PAGE_BACKGROUND_POINT = (4, 4)


def browser():
    return next((shutil.which(b) for b in BROWSERS if shutil.which(b)), None)


def clipboard(target=None):
    command = ["xclip", "-o", "-selection", "clipboard"] + (["-t", target] if target else [])
    result = subprocess.run(command, env=x11.session.env,
                            stdin=subprocess.DEVNULL, capture_output=True, timeout=10)
    return result.stdout.decode() if result.returncode == 0 else ""


def offer(testcase, text):
    """Puts text on the X clipboard from another program, xclip, which holds it until stopped."""
    owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                             env=x11.session.env, stdin=subprocess.PIPE,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                             preexec_fn=x11.die_with_parent(signal.SIGTERM))
    testcase.addCleanup(x11.stop, owner)
    owner.stdin.write(text.encode())
    owner.stdin.close()
    x11.wait_for("xclip to own the clipboard", lambda: clipboard() == text)


def chromium_says(result):
    """Chromium's own words, without the lines in which it misses the system bus: a test
    machine has none, and they would bury the one line that tells why it stopped (such as
    "No usable sandbox!", which the chromium-sandbox package answers for a user who is not
    root)."""
    lines = (result.stdout + result.stderr).decode(errors="replace").splitlines()
    said = [line for line in lines if ":ERROR:dbus/" not in line]
    return "\n".join(said[-40:]) or "(nothing)"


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
    result = subprocess.run(args, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                            timeout=60)
    if result.returncode != 0 or not os.path.exists(shot):
        raise AssertionError(f"chromium exited with {result.returncode}:\n{chromium_says(result)}")
    size = subprocess.run(["convert", shot, "-format", "%w", "info:"], capture_output=True,
                          check=True, timeout=20).stdout
    width = int(size)
    data = subprocess.run(["convert", shot, "-depth", "8", "rgb:-"], capture_output=True,
                          check=True, timeout=20).stdout

    def pixel(point):
        i = (point[1] * width + point[0]) * 3
        return tuple(data[i:i + 3])
    return pixel


# The sample pasted into a page as it is, followed by a block in the sample's own text colour.
SAMPLE_PAGE = ("<html><head><meta charset=\"utf-8\"><style>body {{ margin: 0; font-size: 16px; }} "
               "div::after {{ content: \"\"; display: block; width: 40px; height: 40px; "
               "background-color: currentColor; }}</style></head><body>{}</body></html>")
# Beside the sample's short first line, inside its box.
SAMPLE_BACKGROUND_POINT = (300, 4)


class Browser(unittest.TestCase):
    def start_in_two_colours(self, name, text_file=None):
        """Tintaro with background FF000A and text 00FFFF: every channel of both differs from its
        neighbours, so a swapped channel or colour shows."""
        app = App(name, text_file=text_file)
        self.addCleanup(app.close)
        app.focus()
        x11.x_tool("xdotool", "key", "End", "Tab", "Tab", "Page_Down", "Page_Down", "Tab", "Home")
        background, text = (255, 0, 10), (0, 255, 255)

        def window_shows():
            shot = app.grab()
            return (shot.pixel(*BACKGROUND) == background
                    and any(text in row for row in shot.box(*R_CAPTION)))
        x11.wait_for(f"the window in {background} and {text}", window_shows)
        return app, background, text

    def window_shows(self, app, background, text):
        def probe():
            shot = app.grab()
            return (shot.pixel(*BACKGROUND) == background
                    and any(text in row for row in shot.box(*R_CAPTION)))
        x11.wait_for(f"the window in {background} and {text}", probe)

    def test_tag_and_css_colour_a_page_as_the_window_does(self):
        app, background, text = self.start_in_two_colours("browser")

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

    def test_pastes_colours_from_another_program(self):
        app = App("paste")
        self.addCleanup(app.close)
        app.focus()

        def window_shows(background, text):
            def probe():
                shot = app.grab()
                return (shot.pixel(*BACKGROUND) == background
                        and any(text in row for row in shot.box(*R_CAPTION)))
            x11.wait_for(f"the window in {background} and {text}", probe)

        # A page's style sheet names both colours; the focus is on a background bar.
        offer(self, "body {\n  background: #FF000A;\n  color: rgb(0 255 255);\n}\n")
        x11.x_tool("xdotool", "key", "ctrl+shift+v")
        window_shows((255, 0, 10), (0, 255, 255))
        # One colour alone, with the focus on a FONTCOLOR bar, is the text colour.
        offer(self, "  #102030\n")
        x11.x_tool("xdotool", "key", "Tab", "Tab", "Tab", "ctrl+shift+v")
        window_shows((255, 0, 10), (16, 32, 48))

    def test_sample_as_html_shows_as_the_window_does(self):
        # The panel takes a lone "&" for an access key's mark; the sample keeps the file's own.
        app, background, text = self.start_in_two_colours(
            "sample", text_file="<i>Fish & Chips</i>\r\n二行目\r\n".encode())
        x11.x_tool("xdotool", "key", "ctrl+shift+h")
        html = x11.wait_for("the sample on the clipboard",
                            lambda: clipboard("text/html").lstrip("\ufeff") or None)
        self.assertIn("&lt;i&gt;Fish &amp; Chips&lt;/i&gt;<br>二行目</div>", html)
        self.assertIn("font-size: 12pt", html)
        self.assertEqual(clipboard(), "<i>Fish & Chips</i>\n二行目\n")

        pixel = render("sample", SAMPLE_PAGE.format(html))
        self.assertEqual(pixel(SAMPLE_BACKGROUND_POINT), background)
        column = [pixel((20, y)) for y in range(0, 200)]
        self.assertIn(text, column)

        # Pasted back, the sample's markup sets both colours again, though its text names none.
        x11.x_tool("xdotool", "key", "ctrl+shift+x")
        self.window_shows(app, text, background)
        x11.x_tool("xdotool", "key", "ctrl+shift+v")
        self.window_shows(app, background, text)

    def test_css_color_4_pastes_as_chromium_draws_it(self):
        """Colours inside sRGB in the newer notations, pasted, colour the window as Chromium draws
        them, to one step a channel (the two round the same values, from different arithmetic).
        Chromium clips what lies outside sRGB rather than mapping it as CSS says, so those are
        left to tst_clipboard."""
        values = ["oklch(70% 0.1 200)", "oklab(50% 25% -25%)", "lab(50% 40 -20)",
                  "lch(50% 20% 200grad)", "hwb(none 20% 30%)", "oklch(70% 0.1 none)",
                  "color(display-p3 0.5 0.4 0.3)", "color(a98-rgb 0.4 0.5 0.6)",
                  "color(rec2020 0.4 0.5 0.6)", "color(prophoto-rgb 0.4 0.5 0.6)"]
        blocks = "".join(f'<div style="width: 20px; height: 20px; background: {v}"></div>'
                         for v in values)
        pixel = render("css4", "<html><body style=\"margin: 0\">"
                               f"<div style=\"display: flex\">{blocks}</div></body></html>")
        drawn = [pixel((20 * i + 10, 10)) for i in range(len(values))]

        app = App("css4")
        self.addCleanup(app.close)
        app.focus()
        for value, colour in zip(values, drawn):
            with self.subTest(value):
                offer(self, f"body {{ background: {value}; color: {value}; }}")
                x11.x_tool("xdotool", "key", "ctrl+shift+v")

                def close_enough():
                    shown = app.grab().pixel(*BACKGROUND)
                    return all(abs(a - b) <= 1 for a, b in zip(shown, colour))
                x11.wait_for(f"{value} shown as Chromium draws it, {colour}", close_enough)


def before():
    if browser() is None:
        return x11.missing_tool("chromium not installed")
    return None


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS, before=before))
