#!/usr/bin/python3
"""Starts the built tintaro in its own Xvfb and checks it from outside, the way a person sees it:
where the window opens, what colours it shows, what a click on a scroll bar changes, and what the
text panel shows with and without text.txt beside the program.

    test_window.py TINTARO_BINARY [--shots DIR] [unittest options]

Exits 77 (CTest's skip code) when an X tool it needs is not installed. With --shots every screen
grab is also written to DIR as a PNG (needs ImageMagick's convert), to look at when a check fails.
Test names after the binary pick single checks; the text panel's two are
    test_window.py TINTARO_BINARY StartUp.test_panel_shows_missing_file_message TextFile
"""

import contextlib
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77
TOOLS = ("Xvfb", "xdotool", "import")
# Every wait is bounded, but many of them could add up past CTest's limit, which kills without a
# chance to clean up; stopping first keeps the clean-up.
OVERALL_LIMIT = 100

SCREEN_W, SCREEN_H = 1024, 768
WINDOW_W, WINDOW_H = 531, 226

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

# Boxes in client coordinates: (left, top, width, height).
R_CAPTION = (16, 56, 11, 16)
BGCOLOR_HEADING = (88, 40, 54, 12)
TEXT_PANEL = (344, 8, 177, 209)
BG_GREEN_BAR = (32, 80, 169, 17)
TEXT_RED_BAR = (32, 152, 169, 17)
# Window background that no control, label or panel text covers.
BACKGROUND_POINTS = ((3, 3), (330, 3), (240, 45), (330, 120), (4, 140), (5, 222), (338, 222),
                     (527, 222), (527, 3))

# The missing-file message, its two lines wrapped to the panel's width, stays in the top half.
PANEL_MESSAGE_BOTTOM = TEXT_PANEL[1] + TEXT_PANEL[3] // 2

session = None  # the shared X server and scratch directory, set up in main()


class Session:
    def __init__(self, stack, binary, shots):
        self.binary = binary
        self.shots = shots
        self.shot_count = 0
        self.root = tempfile.mkdtemp(prefix="tintaro-e2e-")
        stack.callback(shutil.rmtree, self.root, ignore_errors=True)
        self.display = start_xvfb(stack, os.path.join(self.root, "xvfb.log"))
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        # A session's own scaling or style would move the controls away from where the checks look.
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                     "QT_ENABLE_HIGHDPI_SCALING", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME",
                     "WAYLAND_DISPLAY", "XAUTHORITY"):
            self.env.pop(name, None)


# --- processes ----------------------------------------------------------------------------------

_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def _die_with_parent(sig):
    # If this script is killed outright (a CTest timeout), its X server and program go with it.
    def preexec():
        _libc.prctl(PR_SET_PDEATHSIG, int(sig))
    return preexec


def _stop(proc, sig=signal.SIGTERM):
    if proc.poll() is None:
        proc.send_signal(sig)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def start_xvfb(stack, log_path):
    """Starts a private X server and returns its display name (":N")."""
    log = stack.enter_context(open(log_path, "w+b"))
    read_fd, write_fd = os.pipe()
    try:
        # SIGTERM rather than SIGKILL on the parent's death, so that it removes its lock file.
        proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24",
             "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
            preexec_fn=_die_with_parent(signal.SIGTERM))
    finally:
        os.close(write_fd)
    stack.callback(_stop, proc)

    def failure(what):
        log.seek(0)
        return RuntimeError(f"Xvfb {what}: {log.read().decode(errors='replace')[-2000:]}")

    # Xvfb writes the display number once it accepts clients.
    number = b""
    deadline = time.monotonic() + 30
    with os.fdopen(read_fd, "rb", buffering=0) as pipe:
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or proc.poll() is not None:
                raise failure("did not start")
            if select.select([pipe], [], [], min(left, 0.1))[0]:
                chunk = pipe.read(16)
                if not chunk:
                    raise failure("closed -displayfd without a display number")
                number += chunk
    return ":" + number.decode().strip()


def x_tool(*args, check=True):
    result = subprocess.run(args, env=session.env, stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=20)
    if check and result.returncode != 0:
        raise AssertionError(f"{' '.join(args)} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout


def wait_for(what, probe, timeout=15.0):
    """Calls probe() every 50 ms until it returns something truthy; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(0.05)


class App:
    """One run of a private copy of tintaro, started from a directory that is not its own."""

    def __init__(self, name, text_file=None):
        base = os.path.join(session.root, name)
        bin_dir, cwd = os.path.join(base, "bin"), os.path.join(base, "cwd")
        os.makedirs(bin_dir)
        os.makedirs(cwd)
        exe = os.path.join(bin_dir, "tintaro")
        shutil.copy2(session.binary, exe)
        if text_file is not None:
            with open(os.path.join(bin_dir, "text.txt"), "wb") as f:
                f.write(text_file)
        # A text.txt in the current directory must not be the one the panel shows.
        with open(os.path.join(cwd, "text.txt"), "wb") as f:
            f.write("カレント".encode())

        self.log = open(os.path.join(base, "output.log"), "w+b")
        self.proc = subprocess.Popen([exe], cwd=cwd, env=session.env, stdin=subprocess.DEVNULL,
                                     stdout=self.log, stderr=subprocess.STDOUT,
                                     preexec_fn=_die_with_parent(signal.SIGKILL))
        try:
            self.window = wait_for("the Tintaro window to map", self._find_window)
            geometry = dict(line.split("=", 1) for line in x_tool(
                "xdotool", "getwindowgeometry", "--shell", self.window).decode().split())
            self.x, self.y = int(geometry["X"]), int(geometry["Y"])
            self.width, self.height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
        except BaseException:
            self.close()
            raise

    def _find_window(self):
        if self.proc.poll() is not None:
            raise AssertionError(f"tintaro exited with {self.proc.returncode}: {self.output()}")
        found = x_tool("xdotool", "search", "--onlyvisible", "--name", "^Tintaro$",
                       check=False).split()
        return found[0].decode() if len(found) == 1 else None

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-2000:]

    def close(self):
        _stop(self.proc)
        self.log.close()

    def click(self, x, y):
        """Left click at client coordinates (x, y)."""
        # No --sync: xdotool 3 waits for a motion event that never comes when the pointer is
        # already there. The server handles the move before the press either way.
        x_tool("xdotool", "mousemove", str(self.x + x), str(self.y + y), "click", "1")

    def grab(self):
        return Shot(grab_screen(), self.x, self.y)

    def stable_grab(self):
        """A grab taken once painting has settled: the same picture twice in a row."""
        previous = [None]

        def settled():
            shot = grab_screen()
            same = shot == previous[0]
            previous[0] = shot
            return same
        wait_for("the window to stop repainting", settled)
        return Shot(previous[0], self.x, self.y)


def grab_screen():
    data = x_tool("import", "-window", "root", "-depth", "8", "rgb:-")
    if len(data) != SCREEN_W * SCREEN_H * 3:
        raise AssertionError(f"import gave {len(data)} bytes for a {SCREEN_W}x{SCREEN_H} screen")
    if session.shots:
        session.shot_count += 1
        path = os.path.join(session.shots, f"shot-{session.shot_count:03}.png")
        subprocess.run(["convert", "-size", f"{SCREEN_W}x{SCREEN_H}", "-depth", "8", "rgb:-", path],
                       input=data, check=True)
    return data


class Shot:
    """A screen grab read in the window's client coordinates."""

    def __init__(self, data, x, y):
        self.data, self.x, self.y = data, x, y

    def pixel(self, x, y):
        i = ((self.y + y) * SCREEN_W + self.x + x) * 3
        return tuple(self.data[i:i + 3])

    def box(self, left, top, width, height):
        """Rows of pixels of a box."""
        return [[self.pixel(x, y) for x in range(left, left + width)]
                for y in range(top, top + height)]


def brightest(rows):
    return max((p for row in rows for p in row), key=sum)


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
        self.assertAlmostEqual(app.x, (SCREEN_W - WINDOW_W) / 2, delta=1)
        self.assertAlmostEqual(app.y, (SCREEN_H - WINDOW_H) / 2, delta=1)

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


def main():
    args = sys.argv[1:]
    shots = None
    if "--shots" in args[:-1]:
        i = args.index("--shots")
        shots = os.path.abspath(args[i + 1])
        if shutil.which("convert") is None:
            print("--shots needs ImageMagick's convert", file=sys.stderr)
            return 2
        del args[i:i + 2]
        os.makedirs(shots, exist_ok=True)
    if not args or not os.access(args[0], os.X_OK):
        print(__doc__, file=sys.stderr)
        return 2
    binary, rest = os.path.abspath(args[0]), args[1:]

    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed", file=sys.stderr)
        return SKIP

    # unittest lets KeyboardInterrupt through, so a stop or the time limit still runs the clean-up.
    def interrupt(signum, frame):
        raise KeyboardInterrupt(signal.Signals(signum).name)
    signal.signal(signal.SIGTERM, interrupt)
    signal.signal(signal.SIGALRM, interrupt)
    signal.alarm(OVERALL_LIMIT)

    global session
    try:
        with contextlib.ExitStack() as stack:
            session = Session(stack, binary, shots)
            program = unittest.main(module=__name__, argv=[sys.argv[0]] + rest, exit=False,
                                    verbosity=2)
    except KeyboardInterrupt as stop:
        reason = f"the {OVERALL_LIMIT} s limit" if str(stop) == "SIGALRM" else str(stop) or "SIGINT"
        print(f"stopped by {reason}", file=sys.stderr)
        return 1
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
