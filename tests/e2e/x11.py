# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""What the end-to-end tests share: a private Xvfb, private copies of the program started in it,
screen grabs read in the window's coordinates, bounded waits, and a main() that turns a missing
tool into CTest's skip code (or, where CI requires every test, a failure) and always cleans up.

main() sets `session` (a Session) before any test case runs; App, x_tool and grab_screen use it.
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
# Set by .ci/run: there every tool is installed on purpose, so a test that would skip or check less
# for want of one means the set-up is broken, and must fail rather than pass in silence.
REQUIRE_ALL_TESTS = "TINTARO_REQUIRE_ALL_TESTS"
# Every wait is bounded, but many of them could add up past CTest's limit, which kills without a
# chance to clean up; stopping first keeps the clean-up.
OVERALL_LIMIT = 100

session = None  # the shared X server and scratch directory, set up by main()

# A row of the window's client area that crosses the tag box, Text3, at any scale up to 2.
TAG_BOX_ROW = 20


class Session:
    def __init__(self, stack, binary, shots, screen, wm=None):
        self.stack = stack
        self.wm = wm
        self.binary = binary
        self.shots = shots
        self.shot_count = 0
        self.width, self.height = screen
        self.root = tempfile.mkdtemp(prefix="tintaro-e2e-")
        stack.callback(shutil.rmtree, self.root, ignore_errors=True)
        self.display = start_xvfb(stack, os.path.join(self.root, "xvfb.log"), screen)
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        # A session's own scaling or style would move the controls away from where the checks look.
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                     "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI", "QT_STYLE_OVERRIDE",
                     "QT_QPA_PLATFORMTHEME", "WAYLAND_DISPLAY", "XAUTHORITY",
                     "AT_SPI_BUS_ADDRESS"):
            self.env.pop(name, None)
        # The texts checked are English unless a test asks for another language.
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        self.env["LANG"] = "C.UTF-8"
        # Qt and the accessibility bus keep sockets here; a shared one would let runs meet.
        self.env["XDG_RUNTIME_DIR"] = os.path.join(self.root, "runtime")
        os.mkdir(self.env["XDG_RUNTIME_DIR"], 0o700)
        # The program also looks for text.txt in the user's folder; the user's own must not show.
        self.env["XDG_CONFIG_HOME"] = os.path.join(self.root, "config")
        if wm:
            start_window_manager(stack, self.root, self.env, wm)


def missing_tool(what, instead=None):
    """The one answer of an end-to-end test to a tool it needs and cannot find; every script calls
    it rather than returning SKIP itself, so that CI's required mode holds for new tests too.

    `what` names what is missing ("xclip not installed"). Without `instead` the test skips: the
    result is SKIP, for the script to exit with. With `instead` the test goes on checking less, as
    `instead` says ("checking colours only"), and the result is None. Either way, when
    TINTARO_REQUIRE_ALL_TESTS=1 the result is 1 instead, a failure that names `what`. Typical use:
    `return x11.missing_tool("chromium not installed")` from main() or a `before()`.
    """
    if os.environ.get(REQUIRE_ALL_TESTS) == "1":
        print(f"FAIL: {what}, and {REQUIRE_ALL_TESTS}=1 requires every check to run",
              file=sys.stderr)
        return 1
    if instead is None:
        print(f"skipped: {what}", file=sys.stderr)
        return SKIP
    print(f"{what}: {instead}", file=sys.stderr)
    return None


# --- processes ----------------------------------------------------------------------------------

_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def die_with_parent(sig):
    """A preexec_fn: if this script is killed outright (a CTest timeout), the child goes with it.

    Called directly, it ties this process to its own parent the same way.
    """
    def preexec():
        _libc.prctl(PR_SET_PDEATHSIG, int(sig))
    return preexec


def stop(proc, sig=signal.SIGTERM):
    if proc.poll() is None:
        proc.send_signal(sig)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def start_xvfb(stack, log_path, screen):
    """Starts a private X server and returns its display name (":N")."""
    log = stack.enter_context(open(log_path, "w+b"))
    read_fd, write_fd = os.pipe()
    try:
        # SIGTERM rather than SIGKILL on the parent's death, so that it removes its lock file.
        # -noreset: by default the server resets when its last client leaves, and so forgets the
        # resources (Xft.dpi) that xrdb set before the program connects.
        proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{screen[0]}x{screen[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
            preexec_fn=die_with_parent(signal.SIGTERM))
    finally:
        os.close(write_fd)
    stack.callback(stop, proc)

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


def x_tool(*args, check=True, input=None):
    result = subprocess.run(args, env=session.env, input=input,
                            stdin=None if input is not None else subprocess.DEVNULL,
                            capture_output=True, timeout=20)
    if check and result.returncode != 0:
        raise AssertionError(f"{' '.join(args)} failed: {result.stderr.decode(errors='replace')}")
    return result.stdout


class _ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent with data.l, padded to the size of an XEvent."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


def request_close(window):
    """Asks a window to close the way a window manager's close box does: a WM_PROTOCOLS client
    message naming WM_DELETE_WINDOW, sent to the window's own client. xdotool has no command for
    it (its windowkill and windowclose end the connection or destroy the window instead)."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(session.display.encode())
    if not display:
        raise AssertionError(f"cannot open {session.display} to send the close request")
    try:
        client_message = 33
        event = _ClientMessage(type=client_message, window=int(window), format=32,
                               message_type=xlib.XInternAtom(display, b"WM_PROTOCOLS", False))
        event.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        event.data[1] = 0  # CurrentTime
        if not xlib.XSendEvent(display, int(window), False, 0, ctypes.byref(event)):
            raise AssertionError("XSendEvent could not send the close request")
    finally:
        xlib.XCloseDisplay(display)  # which sends what is queued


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
    """One run of a private copy of tintaro, started from a directory that is not its own, with
    the command-line arguments `args`."""

    def __init__(self, name, text_file=None, env=None, args=()):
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
        self.proc = subprocess.Popen([exe, *args], cwd=cwd, env=dict(session.env, **(env or {})),
                                     stdin=subprocess.DEVNULL, stdout=self.log,
                                     stderr=subprocess.STDOUT,
                                     preexec_fn=die_with_parent(signal.SIGKILL))
        try:
            self.window = wait_for("the Tintaro window to map", self._find_window)
            if session.wm:
                # The manager moves the window into its frame just after it maps.
                wait_for("the window manager to frame the window", self.frame_extents)
            self.x, self.y, self.width, self.height = client_geometry(self.window)
        except BaseException:
            self.close()
            raise

    def _find_window(self):
        if self.proc.poll() is not None:
            raise AssertionError(f"tintaro exited with {self.proc.returncode}: {self.output()}")
        found = x_tool("xdotool", "search", "--onlyvisible", "--name", "^Tintaro$",
                       check=False).split()
        return found[0].decode() if len(found) == 1 else None

    def frame_extents(self):
        """(left, right, top, bottom) of the window manager's frame, or None without one."""
        out = x_tool("xprop", "-id", self.window, "_NET_FRAME_EXTENTS", check=False).decode()
        if "=" not in out:
            return None
        return tuple(int(v) for v in out.split("=", 1)[1].split(","))

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-2000:]

    def close(self):
        stop(self.proc)
        self.log.close()

    def close_by_request(self, timeout=15.0):
        """Closes the window as its close box would and returns the program's exit status."""
        request_close(self.window)
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(
                f"tintaro still runs {timeout:g} s after the close request") from None

    def click(self, x, y):
        """Left click at client coordinates (x, y)."""
        # No --sync: xdotool 3 waits for a motion event that never comes when the pointer is
        # already there. The server handles the move before the press either way.
        x_tool("xdotool", "mousemove", str(self.x + x), str(self.y + y), "click", "1")

    def focus(self):
        """Gives the window the keyboard, as a window manager would when it maps."""
        x_tool("xdotool", "windowfocus", "--sync", self.window)

    def grab(self):
        return Shot(grab_screen(), self.x, self.y)

    def drawn(self, shot):
        """Whether the window in the shot has painted: the row through the tag box, across the
        window, holds more than one colour."""
        row = shot.box(0, TAG_BOX_ROW, self.width, 1)[0]
        return len(set(row)) > 1

    def stable_grab(self):
        """A grab taken once painting has settled: the same picture twice in a row, of a window
        that has painted. A window mapped but not yet drawn (on a loaded machine the first frame
        can lag the map by more than a grab) shows one flat colour, the same twice as well; a
        drawn one has at least its tag box across its top."""
        previous = [None]

        def settled():
            shot = grab_screen()
            same = shot == previous[0]
            previous[0] = shot
            return same and self.drawn(Shot(shot, self.x, self.y))
        wait_for("the window to stop repainting", settled)
        return Shot(previous[0], self.x, self.y)


def client_geometry(window):
    """(x, y, width, height) of a window's client area on the screen. Under a reparenting window
    manager xdotool's geometry mixes in the frame's offset; xwininfo's absolute corner does not."""
    info = {}
    for line in x_tool("xwininfo", "-id", window).decode().splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
            int(info["Width"]), int(info["Height"]))


def start_window_manager(stack, root, env, name):
    """Starts a window manager on the session's display and waits until it has taken the screen.
    Its own settings stay out: it reads its configuration from an empty scratch directory."""
    wm_env = dict(env, XDG_CONFIG_HOME=os.path.join(root, "wm-config"),
                  XDG_CACHE_HOME=os.path.join(root, "wm-cache"), HOME=root)
    log = stack.enter_context(open(os.path.join(root, "wm.log"), "w+b"))
    command = {"openbox": ["openbox", "--sm-disable"]}[name]
    proc = subprocess.Popen(command, env=wm_env, stdin=subprocess.DEVNULL, stdout=log,
                            stderr=log, preexec_fn=die_with_parent(signal.SIGTERM))
    stack.callback(stop, proc)

    def running():
        if proc.poll() is not None:
            log.seek(0)
            raise RuntimeError(f"{name} exited: {log.read().decode(errors='replace')[-2000:]}")
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                             stdin=subprocess.DEVNULL, capture_output=True, timeout=20).stdout
        return b"window id" in out
    wait_for(f"{name} to manage the screen", running)


def grab_screen():
    data = x_tool("import", "-window", "root", "-depth", "8", "rgb:-")
    if len(data) != session.width * session.height * 3:
        raise AssertionError(
            f"import gave {len(data)} bytes for a {session.width}x{session.height} screen")
    if session.shots:
        session.shot_count += 1
        path = os.path.join(session.shots, f"shot-{session.shot_count:03}.png")
        subprocess.run(["convert", "-size", f"{session.width}x{session.height}", "-depth", "8",
                        "rgb:-", path], input=data, check=True)
    return data


class Shot:
    """A screen grab read in the window's client coordinates."""

    def __init__(self, data, x, y):
        self.data, self.x, self.y = data, x, y

    def pixel(self, x, y):
        i = ((self.y + y) * session.width + self.x + x) * 3
        return tuple(self.data[i:i + 3])

    def box(self, left, top, width, height):
        """Rows of pixels of a box."""
        return [[self.pixel(x, y) for x in range(left, left + width)]
                for y in range(top, top + height)]


def brightest(rows):
    return max((p for row in rows for p in row), key=sum)


# --- running ------------------------------------------------------------------------------------

def main(doc, tools, screen=(1024, 768), before=None, after_start=None):
    """Runs the calling script's test cases in one private X server.

    The command line is TINTARO_BINARY [--shots DIR] [--wm openbox] [unittest options]; with
    --wm the window manager runs in the X server too, as on a desktop. Returns the exit code:
    0, 1, 2 for bad usage, or missing_tool()'s answer when one of `tools` (or the window manager)
    is not installed. `before()`, when given, runs after those checks and may return an exit code
    of its own (missing_tool()'s) instead of None;
    `after_start()` runs once the X server is up, before the first test.
    """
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
    wm = None
    if "--wm" in args[:-1]:
        i = args.index("--wm")
        wm = args[i + 1]
        if wm != "openbox":
            print(f"--wm {wm}: only openbox is known", file=sys.stderr)
            return 2
        del args[i:i + 2]
        tools = (*tools, wm, "xprop")
    tools = (*tools, "xwininfo")
    if not args or not os.access(args[0], os.X_OK):
        print(doc, file=sys.stderr)
        return 2
    binary, rest = os.path.abspath(args[0]), args[1:]

    missing = [tool for tool in tools if shutil.which(tool) is None]
    if missing:
        return missing_tool(f"{', '.join(missing)} not installed")
    if before is not None:
        code = before()
        if code is not None:
            return code

    # unittest lets KeyboardInterrupt through, so a stop or the time limit still runs the clean-up.
    def interrupt(signum, frame):
        raise KeyboardInterrupt(signal.Signals(signum).name)
    signal.signal(signal.SIGTERM, interrupt)
    signal.signal(signal.SIGALRM, interrupt)
    signal.alarm(OVERALL_LIMIT)

    global session
    main_module = sys.modules["__main__"]
    try:
        with contextlib.ExitStack() as stack:
            session = Session(stack, binary, shots, screen, wm)
            if after_start is not None:
                after_start()
            program = unittest.main(module=main_module, argv=[sys.argv[0]] + rest, exit=False,
                                    verbosity=2)
    except KeyboardInterrupt as stop_reason:
        reason = (f"the {OVERALL_LIMIT} s limit" if str(stop_reason) == "SIGALRM"
                  else str(stop_reason) or "SIGINT")
        print(f"stopped by {reason}", file=sys.stderr)
        return 1
    return 0 if program.result.wasSuccessful() else 1
