#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""Runs the built tintaro as a shell would: --help and --version answer on standard output and
exit 0 with no window, with or without a display; an unknown option or a stray argument is
refused on standard error with exit 2 and no window, while Qt's own options still work; with no
display at all one line names DISPLAY and WAYLAND_DISPLAY and the exit is 1, not Qt's abort, and
so with a display that is named but does not answer, while a bad command line gets its 2 either
way; --check answers pairs of colours with neither a display nor a session bus; and
a QT_SCALE_FACTOR that would hide the window is ignored with a word, so the window still shows.

    test_command_line.py TINTARO_BINARY [--shots DIR] [unittest options]

Exits 77 (CTest's skip code) when Xvfb, xdotool or xwininfo is not installed.
"""

import subprocess
import sys
import unittest

import x11
from x11 import App

TOOLS = ("Xvfb", "xdotool")
WINDOW = (531, 226)


def run(args, display=True, env=None, stdin=None):
    """The program's exit status, standard output and standard error; it must end by itself."""
    base = dict(x11.session.env, **(env or {}))
    if not display:
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"):
            base.pop(name, None)
    result = subprocess.run([x11.session.binary, *args], env=base,
                            input=stdin.encode() if stdin is not None else None,
                            stdin=subprocess.DEVNULL if stdin is None else None,
                            capture_output=True, timeout=20)
    return result.returncode, result.stdout.decode(), result.stderr.decode()


def windows():
    return x11.x_tool("xdotool", "search", "--name", "^Tintaro$", check=False).split()


class CommandLine(unittest.TestCase):
    def test_help_and_version_answer_on_standard_output(self):
        for display in (True, False):
            for args in (["--version"], ["-v"], ["-style", "fusion", "--version"]):
                with self.subTest(args=args, display=display):
                    code, out, err = run(args, display)
                    self.assertEqual((code, err), (0, ""))
                    self.assertRegex(out, r"\Atintaro \d+\.\d+\.\d+\n\Z")
            with self.subTest("--help", display=display):
                code, out, err = run(["--help"], display)
                self.assertEqual((code, err), (0, ""))
                self.assertIn("--version", out)
                self.assertIn("text.txt", out)
        self.assertEqual(windows(), [])

    def test_unknown_options_and_arguments_are_refused_without_a_window(self):
        for args, named in ((["--bogus"], "'bogus'"), (["-style", "fusion", "-nosuch"], "'nosuch'"),
                            (["text.txt"], "'text.txt'")):
            with self.subTest(args=args):
                code, out, err = run(args)
                self.assertEqual((code, out), (2, ""))
                self.assertIn(named, err)
                self.assertIn("--help", err)
        self.assertEqual(windows(), [])

    def test_qts_own_options_still_open_the_window(self):
        app = App("qt-options", args=["-style", "fusion", "-name", "tintaro-e2e"])
        self.addCleanup(app.close)
        self.assertEqual((app.width, app.height), WINDOW)
        self.assertEqual(app.close_by_request(), 0)

    def test_no_display_is_one_line_and_exit_1(self):
        code, out, err = run([], display=False)
        self.assertEqual((code, out), (1, ""), err)
        self.assertEqual(err.count("\n"), 1, err)
        self.assertIn("DISPLAY", err)
        self.assertIn("WAYLAND_DISPLAY", err)
        # A bad command line is refused first, display or not; Qt's offscreen platform needs none.
        for args in (["--bogus"], ["-platform", "offscreen", "--bogus"]):
            with self.subTest(args=args):
                self.assertEqual(run(args, display=False)[0], 2)

    def test_a_display_that_does_not_answer_is_one_line_and_exit_1(self):
        # No server listens on display 987 in this session, nor on the Wayland socket.
        for env, named in (({"DISPLAY": ":987"}, "DISPLAY=:987"),
                           ({"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "tintaro-none"},
                            "WAYLAND_DISPLAY=tintaro-none")):
            with self.subTest(named):
                code, out, err = run([], env=env)
                self.assertEqual((code, out), (1, ""), err)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertIn(named, err)
                self.assertNotIn("einstall", err)
                self.assertEqual(run(["--bogus"], env=env)[0], 2)

    def test_check_needs_no_display_nor_session_bus(self):
        palette = "#777 on white\nblack on white\n\nbogus\nrgb(0 0 0) on hsl(200 50% 40%)\n"
        answers = []
        for display in (True, False):
            with self.subTest(display=display):
                code, out, err = run(["--check", "--json"], display, stdin=palette)
                self.assertEqual(code, 2, err)
                self.assertEqual(out.count("\n"), 3, out)
                self.assertIn("line 4", err)
                answers.append(out)
                self.assertEqual(run(["--check", "black on white"], display)[0], 0)
                self.assertEqual(run(["--check", "#777", "on", "white"], display)[0], 1)
        # The same input, the same bytes, display or not.
        self.assertEqual(answers[0], answers[1])
        self.assertEqual(windows(), [])

    def test_a_scale_factor_that_would_hide_the_window_is_ignored(self):
        for value in ("0", "-1", "nan", "inf", "1e-9", "1e9", "abc"):
            with self.subTest(QT_SCALE_FACTOR=value):
                app = App("scale-" + value, env={"QT_SCALE_FACTOR": value})
                self.addCleanup(app.close)
                self.assertEqual((app.width, app.height), WINDOW)
                self.assertIn(f"QT_SCALE_FACTOR={value}", app.output())
                self.assertEqual("not a number" in app.output(), value == "abc", app.output())
                self.assertEqual(app.close_by_request(), 0)


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS))
