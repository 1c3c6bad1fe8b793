#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""Tintaro's start-up against an empty Qt window of the same size, in a private Xvfb.

    bench/startup.py BUILD_DIR [--rounds N] [--settle-ms MS] [--raw] [--check] [--before DIR]

BUILD_DIR is a build configured with -DTINTARO_BENCHMARKS=ON (Release for figures worth quoting).
Each round starts, in an order that rotates from round to round:
  - bench/tintaro_empty_window, an empty window, for scale;
  - the same with the text panel's Japanese message in one word-wrapped label in the substitute
    face, white on black: the yardstick, since showing Japanese text at all (fontconfig, the font
    engines, the CJK face) costs a Qt program far more than anything else Tintaro does;
  - tintaro copied alone into a scratch directory, so its panel finds no text.txt;
  - tintaro copied beside a text.txt of exactly 1 MiB, the most the panel reads, once in UTF-8 and
    once in Shift-JIS (CP932), which the panel decodes another way.
With --before DIR, the tintaro of another build (DIR/tintaro, say the one before a change) runs
the same three cases in the same rounds, so that the two can be compared under the same load.
bench/tintaro_startup_probe times each one from exec to its window's MapNotify and to the first
grab that shows the settled frame, and reads VmRSS once the frame has settled. The medians are
reported with their ratios to the empty window's medians from the same rounds, and the medians of
the ratios to the one-label window within each round.
With --check the exit status is 1 when Tintaro misses a target against the one-label window
(TARGETS: time to the first frame and memory, without text.txt and with 1 MiB of it); it takes
at least CHECK_ROUNDS rounds, the default.
"""

import argparse
import contextlib
import ctypes
import os
import platform
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile

# Against the one-label window: the most each case may take of its first frame and of its memory.
TARGETS = {
    "tintaro, no text.txt": {"frame_ms": 1.05, "rss_kib": 1.05},
    "tintaro, 1 MiB UTF-8": {"frame_ms": 1.05, "rss_kib": 1.08},
    "tintaro, 1 MiB Shift-JIS": {"frame_ms": 1.05, "rss_kib": 1.08},
}
# The fewest rounds whose medians a verdict may rest on, on a machine shared with other work.
CHECK_ROUNDS = 41
PANEL_LIMIT = 1024 * 1024
SCREEN = "1024x768x24"

_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # A benchmark that is interrupted must not leave its X server behind.
    _libc.prctl(PR_SET_PDEATHSIG, int(signal.SIGTERM))


def read_first_line(read_fd, seconds=20):
    """The first line a starting server writes to its ready pipe, or b"" if none comes in time."""
    with os.fdopen(read_fd, "rb") as pipe:
        ready, _, _ = select.select([pipe], [], [], seconds)
        return pipe.readline().strip() if ready else b""


def start_xvfb(stack, scratch):
    read_fd, write_fd = os.pipe()
    log = open(os.path.join(scratch, "xvfb.log"), "wb")
    stack.callback(log.close)
    # -noreset: otherwise the server starts over each time its last client leaves, which is between
    # any two programs here, and a program that connects meanwhile may find no server.
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", SCREEN, "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_fd,), stdout=log, stderr=log, preexec_fn=_die_with_parent)
    os.close(write_fd)

    def stop():
        xvfb.terminate()
        try:
            xvfb.wait(timeout=5)
        except subprocess.TimeoutExpired:
            xvfb.kill()
            xvfb.wait()
    stack.callback(stop)

    number = read_first_line(read_fd)
    if not number:
        with open(log.name, "rb") as output:
            sys.exit("Xvfb did not start: " + output.read().decode(errors="replace")[-2000:])
    return ":" + number.decode()


def start_session_bus(stack, scratch):
    """A private session bus, as a desktop has one: without it every Qt program would autolaunch
    its own through dbus-launch, which costs both programs time and outlives the benchmark."""
    daemon = shutil.which("dbus-daemon")
    if daemon is None:
        return "disabled:"
    read_fd, write_fd = os.pipe()
    bus = subprocess.Popen(
        [daemon, "--session", "--nofork", "--nosyslog", f"--print-address={write_fd}"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        cwd=scratch, preexec_fn=_die_with_parent)
    os.close(write_fd)

    def stop():
        bus.terminate()
        bus.wait()
    stack.callback(stop)

    address = read_first_line(read_fd)
    if not address:
        sys.exit("dbus-daemon did not start")
    return address.decode()


def sample_text(encoding):
    """Exactly PANEL_LIMIT bytes of lines, mixed Japanese and Latin, in the encoding, each ended by
    CR LF as a Windows editor saves them; the last line is padded to make up the size."""
    line = "Tintaro 日本語のテキスト、ｶﾀｶﾅ and some Latin text 0123456789\r\n".encode(encoding)
    count = (PANEL_LIMIT - 2) // len(line)
    return line * count + b"x" * (PANEL_LIMIT - 2 - count * len(line)) + b"\r\n"


def clean_env(display, bus, runtime_dir):
    env = dict(os.environ, DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=bus, QT_QPA_PLATFORM="xcb",
               XDG_RUNTIME_DIR=runtime_dir)
    # A session's scaling, style or theme would make the two programs do different work.
    for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                 "QT_ENABLE_HIGHDPI_SCALING", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME",
                 "QT_LOGGING_RULES", "QT_DEBUG_PLUGINS", "WAYLAND_DISPLAY", "XAUTHORITY"):
        env.pop(name, None)
    return env


def probe(tool, title, command, env, settle_ms):
    result = subprocess.run(
        [tool, "--title", title, "--settle-ms", str(settle_ms), "--", *command],
        env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)}: {result.stderr.strip()}")
    return {key: float(value) for key, value in
            (pair.split("=", 1) for pair in result.stdout.split())}


def machine():
    model = "unknown CPU"
    with contextlib.suppress(OSError), open("/proc/cpuinfo") as info:
        for line in info:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return f"{os.cpu_count()} CPUs ({model}), {platform.system()} {platform.release()}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--rounds", type=int, default=CHECK_ROUNDS)
    parser.add_argument("--settle-ms", type=int, default=500,
                        help="how long a frame must stay unchanged to count as complete")
    parser.add_argument("--raw", action="store_true", help="also print every sample")
    parser.add_argument("--check", action="store_true",
                        help="exit 1 when Tintaro misses a target")
    parser.add_argument("--before", metavar="DIR",
                        help="also run DIR/tintaro in the same rounds, for comparison")
    args = parser.parse_args()
    if args.check and args.rounds < CHECK_ROUNDS:
        parser.error(f"--check needs at least {CHECK_ROUNDS} rounds")

    build = os.path.abspath(args.build_dir)
    tintaro = os.path.join(build, "tintaro")
    empty = os.path.join(build, "bench", "tintaro_empty_window")
    tool = os.path.join(build, "bench", "tintaro_startup_probe")
    before = os.path.join(os.path.abspath(args.before), "tintaro") if args.before else None
    for path in (tintaro, empty, tool, *([before] if before else [])):
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build with -DTINTARO_BENCHMARKS=ON")
    if shutil.which("Xvfb") is None:
        sys.exit("Xvfb is not installed (Debian package xvfb)")

    with contextlib.ExitStack() as stack:
        scratch = tempfile.mkdtemp(prefix="tintaro-startup-")
        stack.callback(shutil.rmtree, scratch, ignore_errors=True)
        runtime_dir = os.path.join(scratch, "runtime")
        os.mkdir(runtime_dir, 0o700)
        programs = {}
        cases = (("no text.txt", None), ("1 MiB UTF-8", sample_text("utf-8")),
                 ("1 MiB Shift-JIS", sample_text("cp932")))
        builds = (("tintaro", tintaro), *((("before", before),) if before else ()))
        for label, program in builds:
            for number, (name, text) in enumerate(cases):
                directory = os.path.join(scratch, f"{label}-{number}")
                os.mkdir(directory)
                shutil.copy2(program, os.path.join(directory, "tintaro"))
                if text:
                    with open(os.path.join(directory, "text.txt"), "wb") as file:
                        file.write(text)
                programs[f"{label}, {name}"] = ("Tintaro", [os.path.join(directory, "tintaro")])
        programs = {"empty window": ("Empty", [empty]),
                    "one-label window": ("Label", [empty, "--label"]), **programs}
        env = clean_env(start_xvfb(stack, scratch), start_session_bus(stack, scratch),
                        runtime_dir)

        names = list(programs)
        # One unmeasured start of each fills the page cache and fontconfig's cache.
        for name in names:
            probe(tool, *programs[name], env, args.settle_ms)
        samples = {name: [] for name in names}
        for round_number in range(args.rounds):
            shift = round_number % len(names)
            for name in names[shift:] + names[:shift]:
                samples[name].append(probe(tool, *programs[name], env, args.settle_ms))

    met = report(samples, args)
    return 0 if met or not args.check else 1


FIGURES = (("map_ms", "mapped", "ms", 1),
           ("frame_ms", "first frame", "ms", 1),
           ("rss_kib", "VmRSS", "MiB", 1024))
BASELINE = "empty window"
TEXT_BASELINE = "one-label window"


def report(samples, args):
    """Prints the table; tells whether Tintaro met every target."""
    def median(name, key):
        return statistics.median(sample[key] for sample in samples[name])

    def ratio(name, key, baseline):
        return median(name, key) / median(baseline, key)

    def round_ratio(name, key, baseline):
        # Each round ran every program once, close together in time, so a ratio within a round
        # cancels most of what the machine's other work did to that round.
        return statistics.median(mine[key] / theirs[key]
                                 for mine, theirs in zip(samples[name], samples[baseline]))

    print(f"Start-up, medians of {args.rounds} interleaved rounds on {machine()}")
    print(f"(frame settled for {args.settle_ms} ms; in brackets the ratio to the empty window)")
    print(f"{'':26}" + "".join(f"{title:>20}" for _, title, _, _ in FIGURES)
          + f"{'VmRSS anon + file':>22}")
    for name in samples:
        cells = []
        for key, _, unit, scale in FIGURES:
            cell = f"{median(name, key) / scale:.1f} {unit}"
            if name != BASELINE:
                cell += f" ({ratio(name, key, BASELINE):.2f}x)"
            cells.append(f"{cell:>20}")
        split = (f"{median(name, 'rss_anon_kib') / 1024:.1f} + "
                 f"{median(name, 'rss_file_kib') / 1024:.1f} MiB")
        print(f"{name:26}" + "".join(cells) + f"{split:>22}")
    met = True
    print(f"against the {TEXT_BASELINE}, medians of the ratios within each round "
          "(first frame and memory at most the target):")
    for name in samples:
        if name in (BASELINE, TEXT_BASELINE):
            continue
        ratios = {key: round_ratio(name, key, TEXT_BASELINE) for key, *_ in FIGURES}
        verdict = ""
        if name in TARGETS:
            ok = all(ratios[key] <= target for key, target in TARGETS[name].items())
            met &= ok
            wanted = " and ".join(f"{target:.2f}x" for target in TARGETS[name].values())
            verdict = f"   target {wanted}: {'met' if ok else 'MISSED'}"
        print(f"  {name:24}" + "".join(f"{f'{ratios[key]:.2f}x':>20}" for key, *_ in FIGURES)
              + verdict)
    if args.raw:
        for name, rows in samples.items():
            for row in rows:
                print(name, " ".join(f"{k}={v:g}" for k, v in row.items()))
    return met


if __name__ == "__main__":
    sys.exit(main())
