#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""Tintaro.exe end to end under Wine, in its own Xvfb and its own Wine prefix.

    test_wine.py TINTARO_EXE [--shots DIR] [Portable | Installer] [unittest options]

Portable: the folder that the zip holds (installed from the build beside TINTARO_EXE) runs as it
lies: --version and --help answer on a pipe, the window opens at its size, keys step the bars and
the screen follows, text.txt in Shift-JIS beside the program and in %APPDATA%\\tintaro shows as
the same text in UTF-8 does, the own picker takes a colour from the screen, and the program starts
with no DISPLAY in its Windows environment.
Installer: the NSIS installer, made by CPack, installs silently (/S) with a Start-menu entry,
the installed program starts, and the uninstaller removes it.

A Wine program offers no AT-SPI, so the checks read pixels and send keys. Exits 77 (CTest's
skip code) when Xvfb, xdotool, ImageMagick's import, Wine or CPack is not installed.
"""

import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
sys.dont_write_bytecode = True
import x11  # noqa: E402
from places import R_CAPTION  # noqa: E402
from x11 import Shot, wait_for  # noqa: E402

TOOLS = ("Xvfb", "xdotool", "import", "xsetroot", "wine", "wineboot", "wineserver", "cmake",
         "cpack", "makensis")

WINDOW_W, WINDOW_H = 531, 226
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
# Client coordinates, as in tests/e2e: (left, top, width, height).
TEXT_PANEL = (344, 8, 177, 209)
BACKGROUND_POINTS = ((3, 3), (330, 3), (240, 45), (330, 120), (4, 140), (527, 222))

JAPANESE = "日本語のテキスト\r\n半角ｶﾀｶﾅと①～\r\n"
SHIFT_JIS = JAPANESE.encode("cp932")

# The keys and what each leaves on the screen: (background, text colour).
STEPS = (
    ("End", (255, 0, 0), WHITE),
    ("Tab Tab Page_Down", (255, 0, 5), WHITE),
    ("Tab Home", (255, 0, 5), (0, 255, 255)),
    ("shift+Tab Left", (255, 0, 4), (0, 255, 255)),
)

wine_env = None  # set by setUpModule
prefix = None


def windows_path(path):
    """Wine's Z: drive is the Unix root."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def wine(*args, timeout=60, check=True):
    result = subprocess.run(["wine", *args], env=wine_env, stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=timeout)
    if check and result.returncode != 0:
        raise AssertionError(f"wine {' '.join(args)} exited with {result.returncode}: "
                             f"{result.stderr.decode(errors='replace')[-2000:]}")
    return result


def drive_c(*parts):
    return os.path.join(prefix, "drive_c", *parts)


def roaming_app_data():
    users = [u for u in os.listdir(drive_c("users")) if u != "Public"]
    return drive_c("users", users[0], "AppData", "Roaming")


def lit(p):
    return min(p) >= 128


class WineApp:
    """One run of Tintaro.exe, from a folder that is not its own (which holds a text.txt that must
    not show). Without a Windows DISPLAY, cmd starts it with that variable removed; Wine's own X11
    driver still draws on the session's server."""

    def __init__(self, exe, name, without_display=False):
        cwd = os.path.join(x11.session.root, "cwd-" + name)
        os.makedirs(cwd)
        with open(os.path.join(cwd, "text.txt"), "wb") as f:
            f.write("カレント".encode("cp932"))
        command = ["wine", exe]
        if without_display:
            command = ["wine", "cmd", "/c", f"set DISPLAY=&& {windows_path(exe)}"]
        self.log = open(os.path.join(x11.session.root, name + ".log"), "w+b")
        self.proc = subprocess.Popen(command, cwd=cwd, env=wine_env, stdin=subprocess.DEVNULL,
                                     stdout=self.log, stderr=subprocess.STDOUT,
                                     preexec_fn=x11.die_with_parent(9))
        try:
            self.window = wait_for("the Tintaro window to map", self._find_window, timeout=40)
            self.x, self.y, self.width, self.height = x11.client_geometry(self.window)
        except BaseException:
            self.close()
            raise

    def _find_window(self):
        if self.proc.poll() is not None:
            self.log.seek(0)
            raise AssertionError(f"Tintaro.exe exited with {self.proc.returncode}: "
                                 f"{self.log.read().decode(errors='replace')[-2000:]}")
        found = x11.x_tool("xdotool", "search", "--onlyvisible", "--name", "^Tintaro$",
                           check=False).split()
        return found[0].decode() if len(found) == 1 else None

    def stable_grab(self):
        previous = [None]

        def settled():
            shot = x11.grab_screen()
            same = shot == previous[0]
            previous[0] = shot
            return same
        wait_for("the window to stop repainting", settled)
        return Shot(previous[0], self.x, self.y)

    def panel(self):
        return self.stable_grab().box(*TEXT_PANEL)

    def close(self):
        """Closes the window as a close box does; the program ends normally."""
        if self.proc.poll() is None:
            try:
                x11.request_close(self.window)
                self.proc.wait(20)
            except (AttributeError, subprocess.TimeoutExpired):
                self.proc.kill()
                self.proc.wait()
        self.log.close()
        # cmd's child is a process of its own; none may outlive the run.
        wait_for("the window to go", lambda: not x11.x_tool(
            "xdotool", "search", "--onlyvisible", "--name", "^Tintaro$", check=False).strip(),
            timeout=20)
        return self.proc.returncode


def install_portable(name):
    """The program's folder as the zip holds it, installed from the build."""
    folder = os.path.join(x11.session.root, name, "Tintaro")
    subprocess.run(["cmake", "--install", build_dir, "--prefix", folder], check=True,
                   stdin=subprocess.DEVNULL, capture_output=True, timeout=120)
    return folder


class Portable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = install_portable("portable")
        cls.exe = os.path.join(cls.folder, "Tintaro.exe")

    def setUp(self):
        for path in (os.path.join(self.folder, "text.txt"),
                     os.path.join(roaming_app_data(), "tintaro", "text.txt")):
            if os.path.exists(path):
                os.remove(path)

    def place(self, where, contents):
        folder = self.folder if where == "beside" else os.path.join(roaming_app_data(), "tintaro")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "text.txt"), "wb") as f:
            f.write(contents)

    def run_and_grab_panel(self, name):
        app = WineApp(self.exe, name)
        try:
            return app.panel()
        finally:
            self.assertEqual(app.close(), 0)

    def test_version_and_help_answer_on_a_pipe(self):
        version = wine(self.exe, "--version")
        self.assertEqual(version.stdout.decode().replace("\r\n", "\n"), "tintaro 1.0.0\n")
        help_text = wine(self.exe, "--help").stdout.decode()
        self.assertIn("%APPDATA%\\tintaro", help_text)
        stray = wine(self.exe, "stray.txt", check=False)
        self.assertEqual(stray.returncode, 2)
        self.assertIn("%APPDATA%\\tintaro", stray.stderr.decode())

    def test_window_size_and_keys_step_the_bars(self):
        app = WineApp(self.exe, "keys")
        try:
            self.assertEqual((app.width, app.height), (WINDOW_W, WINDOW_H))
            x11.x_tool("xdotool", "windowfocus", "--sync", app.window)
            states = [("start", BLACK, WHITE)] + list(STEPS)
            for keys, background, text in states:
                if keys != "start":
                    x11.x_tool("xdotool", "key", *keys.split())

                def on_screen():
                    shot = Shot(x11.grab_screen(), app.x, app.y)
                    return (all(shot.pixel(x, y) == background for x, y in BACKGROUND_POINTS)
                            and any(text in row for row in shot.box(*R_CAPTION)))
                wait_for(f"background {background} and text {text} after {keys}", on_screen)
        finally:
            self.assertEqual(app.close(), 0)

    def test_shift_jis_text_shows_as_the_same_text_in_utf8_does(self):
        self.place("beside", JAPANESE.encode("utf-8"))
        utf8 = self.run_and_grab_panel("utf8")
        self.place("beside", SHIFT_JIS)
        shift_jis = self.run_and_grab_panel("shift-jis")
        os.remove(os.path.join(self.folder, "text.txt"))
        self.place("app data", SHIFT_JIS)
        app_data = self.run_and_grab_panel("app-data")
        os.remove(os.path.join(roaming_app_data(), "tintaro", "text.txt"))
        missing = self.run_and_grab_panel("missing")

        self.assertTrue(any(lit(p) for row in utf8 for p in row), "the panel shows no text")
        self.assertEqual(shift_jis, utf8, "Shift-JIS beside the program differs from UTF-8")
        self.assertEqual(app_data, utf8, "Shift-JIS in %APPDATA%\\tintaro differs from UTF-8")
        self.assertNotEqual(missing, utf8, "the missing-file message looks like the text")

    def test_own_picker_takes_the_background_from_the_screen(self):
        root = (0x12, 0x34, 0x56)
        x11.x_tool("xsetroot", "-solid", "#123456")
        app = WineApp(self.exe, "picker")
        try:
            x11.x_tool("xdotool", "windowfocus", "--sync", app.window)
            x11.x_tool("xdotool", "key", "ctrl+shift+b")

            # A click on the bare screen before the frozen copy covers it does nothing; once it
            # does, the click picks the pixel under it.
            def picked():
                x11.x_tool("xdotool", "mousemove", "5", "5", "click", "1")
                shot = Shot(x11.grab_screen(), app.x, app.y)
                return all(shot.pixel(x, y) == root for x, y in BACKGROUND_POINTS)
            wait_for(f"the picked colour {root} as the background", picked, timeout=30)
        finally:
            self.assertEqual(app.close(), 0)

    def test_starts_without_display_in_the_windows_environment(self):
        app = WineApp(self.exe, "no-display", without_display=True)
        self.assertEqual((app.width, app.height), (WINDOW_W, WINDOW_H))
        self.assertEqual(app.close(), 0)


class Installer(unittest.TestCase):
    def test_silent_install_starts_and_uninstalls(self):
        out = os.path.join(x11.session.root, "installer")
        subprocess.run(["cpack", "-G", "NSIS", "--config",
                        os.path.join(build_dir, "CPackConfig.cmake"), "-B", out],
                       check=True, stdin=subprocess.DEVNULL, capture_output=True, timeout=180)
        installers = [f for f in os.listdir(out) if f.endswith(".exe")]
        self.assertEqual(len(installers), 1, installers)
        wine(os.path.join(out, installers[0]), "/S", timeout=120)

        folder = drive_c("Program Files", "Tintaro")
        for name in ("Tintaro.exe", "Qt6Core.dll", "libstdc++-6.dll", "qt.conf", "Uninstall.exe",
                     os.path.join("plugins", "platforms", "qwindows.dll"),
                     os.path.join("translations", "qtbase_ja.qm")):
            self.assertTrue(os.path.isfile(os.path.join(folder, name)), name)
        menu = drive_c("ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
        shortcuts = [os.path.join(d, f) for d, _, files in os.walk(menu) for f in files
                     if f == "Tintaro.lnk"]
        self.assertEqual(len(shortcuts), 1, f"Start-menu entries: {shortcuts}")

        app = WineApp(os.path.join(folder, "Tintaro.exe"), "installed")
        self.assertEqual((app.width, app.height), (WINDOW_W, WINDOW_H))
        self.assertEqual(app.close(), 0)

        # _?= keeps the uninstaller in place, so that it is waited for.
        wine(os.path.join(folder, "Uninstall.exe"), "/S", "_?=C:\\Program Files\\Tintaro",
             timeout=120, check=False)
        wait_for("the uninstaller to remove Tintaro.exe",
                 lambda: not os.path.exists(os.path.join(folder, "Tintaro.exe")), timeout=30)
        self.assertFalse(any(os.path.exists(s) for s in shortcuts), "the Start-menu entry stays")


build_dir = None


def setUpModule():
    global wine_env, prefix
    session = x11.session
    prefix = os.path.join(session.root, "wine")
    wine_env = dict(session.env, WINEPREFIX=prefix, WINEDEBUG="-all",
                    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    # Qt on Windows has no xcb platform; the window goes through Wine's X11 driver.
    wine_env.pop("QT_QPA_PLATFORM", None)
    subprocess.run(["wineboot", "-i"], env=wine_env, stdin=subprocess.DEVNULL,
                   capture_output=True, timeout=120)
    subprocess.run(["wineserver", "-w"], env=wine_env, timeout=60)


def tearDownModule():
    if wine_env:
        subprocess.run(["wineserver", "-k"], env=wine_env, capture_output=True, timeout=60)
        subprocess.run(["wineserver", "-w"], env=wine_env, capture_output=True, timeout=60)


def before():
    global build_dir
    build_dir = os.path.dirname(os.path.abspath(sys.argv[1]))
    if not os.path.isfile(os.path.join(build_dir, "CPackConfig.cmake")):
        print(f"{build_dir} is not the Windows build folder", file=sys.stderr)
        return 2
    return None


if __name__ == "__main__":
    # Each Wine program takes seconds to start, and the prefix and the installer more.
    x11.OVERALL_LIMIT = 240
    sys.exit(x11.main(__doc__, TOOLS, before=before))
