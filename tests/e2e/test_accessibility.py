#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""Reads the running tintaro through AT-SPI, as a screen reader would: the names, values and
texts of its controls, which control each label names, and whether a change made with a key or
by an assistive tool reaches the bus; and, started under a Japanese LANG, that the texts it adds
and Qt's own are Japanese while the design's stay as they are.

    test_accessibility.py TINTARO_BINARY [--shots DIR] [unittest options]

The script runs itself again under dbus-run-session, starts its own Xvfb and accessibility bus
(at-spi-bus-launcher) and then the program with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. Exits 77
(CTest's skip code) when Xvfb, xdotool, dbus-run-session, at-spi-bus-launcher or pyatspi
(python3-pyatspi) is not installed.
"""

import sys
import unittest

import a11y
import x11
from x11 import App

TOOLS = ("Xvfb", "xdotool")

MISSING_FILE_MESSAGE = ("text.txtが存在しません。\r\n"
                        "新たに作成し、その中に任意の文字を打てば、"
                        "この欄に表示されます。")

# Name, starting value, and the labels that name it: caption and value beside it.
BARS = (
    ("BGCOLOR R", 0, {"R", "0"}),
    ("BGCOLOR G", 0, {"G", "0"}),
    ("BGCOLOR B", 0, {"B", "0"}),
    ("FONTCOLOR R", 255, {"R", "255"}),
    ("FONTCOLOR G", 255, {"G", "255"}),
    ("FONTCOLOR B", 255, {"B", "255"}),
)
# Name, starting text, and the labels that name it.
BOXES = (
    ("BGCOLOR #", "000000", {"#"}),
    ("FONTCOLOR #", "FFFFFF", {"#"}),
    ("BODY", "<BODY BGCOLOR=#000000 TEXT=#FFFFFF>", set()),
)


class AccessibleTestCase(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = App(cls.__name__, env=a11y.APP_ENV)
        cls.addClassCleanup(cls.app.close)
        cls.window = a11y.window_of(cls.app)


class Tree(AccessibleTestCase):
    def test_application_shows_a_frame_called_tintaro(self):
        self.assertEqual(self.window.parent.name, "tintaro")
        self.assertEqual(self.window.name, "Tintaro")
        self.assertEqual(self.window.getRole(), a11y.pyatspi.ROLE_FRAME,
                         f"the window reads as a {self.window.getRoleName()}")

    def test_window_describes_the_contrast(self):
        self.assertEqual(self.window.description,
                         "Contrast 21.00:1\n"
                         "AA normal text: passes\n"
                         "AA large text: passes\n"
                         "AAA normal text: passes\n"
                         "AAA large text: passes\n"
                         "Non-text contrast: passes\n"
                         "APCA Lc -107.9: suits body text")

    def test_bars_hold_their_channels(self):
        for name, value, _ in BARS:
            with self.subTest(name):
                bar = a11y.named(self.window, name)
                self.assertEqual(bar.getRole(), a11y.pyatspi.ROLE_SCROLL_BAR)
                v = bar.queryValue()
                self.assertEqual((v.currentValue, v.minimumValue, v.maximumValue),
                                 (value, 0, 255))

    def test_boxes_hold_codes_and_tag(self):
        for name, text, _ in BOXES:
            with self.subTest(name):
                box = a11y.named(self.window, name)
                self.assertEqual(box.getRole(), a11y.pyatspi.ROLE_TEXT)
                self.assertEqual(a11y.text_of(box), text)

    def test_panel_reads_the_missing_file_message(self):
        panel = a11y.named(self.window, MISSING_FILE_MESSAGE)
        self.assertEqual(panel.getRole(), a11y.pyatspi.ROLE_LABEL)

    def test_labels_say_which_control_they_name(self):
        pyatspi = a11y.pyatspi
        labels = [c for c in a11y.children(self.window) if c.getRole() == pyatspi.ROLE_LABEL]
        for label in labels:
            # The label names the control, not the other way round.
            backwards = [t.name for t in a11y.related(label, pyatspi.RELATION_LABELLED_BY)]
            self.assertEqual(backwards, [], f"label {label.name!r} is labelled by {backwards}")
        for name, _, expected in BARS + BOXES:
            with self.subTest(name):
                control = a11y.named(self.window, name)
                naming = {label.name for label in labels
                          if control in a11y.related(label, pyatspi.RELATION_LABEL_FOR)}
                self.assertEqual(naming, expected)


class Changes(AccessibleTestCase):
    def test_changes_reach_the_bus(self):
        window = self.window
        bar = a11y.named(window, "BGCOLOR R")
        value_label = a11y.label_beside(window, bar)
        events = a11y.Events("object:property-change:accessible-value",
                             "object:property-change:accessible-name",
                             "object:text-changed:insert")
        self.addCleanup(events.close)

        # Without a window manager nothing gives the new window the keyboard.
        self.app.focus()
        a11y.wait_for("focus on BGCOLOR R", lambda: a11y.focused(window) == ["BGCOLOR R"])
        x11.x_tool("xdotool", "key", "Right")
        self.assertState({"BGCOLOR #": "010000",
                          "BODY": "<BODY BGCOLOR=#010000 TEXT=#FFFFFF>"},
                         lambda: bar.queryValue().currentValue == 1 and value_label.name == "1")
        # A screen reader follows the change through events, not by reading the tree again.
        told = {("object:property-change:accessible-value", "BGCOLOR R"),
                ("object:property-change:accessible-name", "1"),
                ("object:text-changed:insert", "BGCOLOR #"),
                ("object:text-changed:insert", "BODY")}
        a11y.wait_for(f"the events {sorted(told)}", lambda: told <= set(events.seen))

        # An assistive tool may set a value itself; the window follows as for a key.
        bar = a11y.named(window, "FONTCOLOR G")
        value_label = a11y.label_beside(window, bar)
        bar.queryValue().currentValue = 128
        self.assertState({"FONTCOLOR #": "FF80FF",
                          "BODY": "<BODY BGCOLOR=#010000 TEXT=#FF80FF>"},
                         lambda: bar.queryValue().currentValue == 128
                         and value_label.name == "128")

    def assertState(self, texts, bar_done):
        a11y.wait_for("the bar and its value label", bar_done)
        for name, text in texts.items():
            box = a11y.named(self.window, name)
            a11y.wait_for(f"{name} to read {text!r}", lambda: a11y.text_of(box) == text)


class JapaneseDesktop(unittest.TestCase):
    """The program as a Japanese desktop starts it, where only LANG names the language."""

    @classmethod
    def setUpClass(cls):
        # Qt reads the language from the variable itself, so the C library's ja_JP locale need
        # not be generated for this.
        env = dict(a11y.APP_ENV, LANG="ja_JP.UTF-8", LC_ALL="", LC_MESSAGES="", LANGUAGE="")
        cls.app = App(cls.__name__, env=env)
        cls.addClassCleanup(cls.app.close)
        cls.window = a11y.window_of(cls.app)

    def test_added_texts_and_qts_own_are_japanese(self):
        # The program's own catalogue: the contrast that the window describes.
        self.assertTrue(self.window.description.startswith("コントラスト比 21.00:1\nAA "),
                        self.window.description)
        # Qt's own catalogue: what a screen reader says a bar's actions do.
        action = a11y.named(self.window, "BGCOLOR R").queryAction()
        said = {action.getName(i): action.getDescription(i) for i in range(action.nActions)}
        self.assertEqual(said.get("Increase"), "値を増加させる", said)
        # The design's own texts are never translated.
        self.assertEqual(self.window.name, "Tintaro")
        a11y.named(self.window, "BGCOLOR")


def before():
    gone = a11y.missing()
    if gone:
        return x11.missing_tool(f"{', '.join(gone)} not installed")
    a11y.reexec_on_private_bus()
    return None


if __name__ == "__main__":
    sys.exit(x11.main(__doc__, TOOLS, before=before, after_start=a11y.start_bus))
