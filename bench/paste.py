#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""Ctrl+Shift+V with 10 MB of text on the X clipboard, from the key press to the answer, in a
private Xvfb, with xclip owning the clipboard as another program would.

    bench/paste.py BUILD_DIR [--rounds N] [--megabytes M]

BUILD_DIR is a build configured with -DTINTARO_BENCHMARKS=ON (Release for figures worth quoting).
Two texts of the same size: a style sheet whose first rule sets the colours, and one that holds no
colour at all, for which the answer is the tooltip. Each is pasted N times into one window; the
time of every paste includes the whole transfer from xclip, which Qt reads in full before Tintaro
looks at its first 64 KiB. The target is 500 ms.
"""

import argparse
import contextlib
import os
import subprocess
import sys
import tempfile
import time

from startup import clean_env, machine, start_session_bus, start_xvfb

TARGET_MS = 500


def texts(size):
    rule = b"body { background-color: #102030; color: #405060; }\n"
    filler = b"p.note { margin: 0 0 1em; padding: 2px; border: 1px solid; }\n"
    prose = b"Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod.\n"

    def fill(head, line):
        body = head + line * ((size - len(head)) // len(line))
        return body + b" " * (size - len(body))
    return {"style sheet, colours first": (fill(rule, filler), "102030"),
            "no colour at all": (fill(b"", prose), "-")}


def own_clipboard(stack, env, data, scratch):
    """xclip holds the text on the clipboard until it is stopped; returns once it serves it."""
    path = os.path.join(scratch, "clipboard.txt")
    with open(path, "wb") as f:
        f.write(data)
    # -quiet keeps xclip in the foreground, so that it can be stopped by its own id.
    owner = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i", path], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop():
        owner.terminate()
        owner.wait()
    stack.callback(stop)
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        got = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"], env=env,
                             capture_output=True, timeout=20)
        if got.returncode == 0 and b"UTF8_STRING" in got.stdout:
            return
        time.sleep(0.05)
    sys.exit("xclip did not take the clipboard")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build_dir")
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--megabytes", type=float, default=10)
    args = parser.parse_args()
    bench = os.path.join(args.build_dir, "bench", "tintaro_bench_paste")
    if not os.access(bench, os.X_OK):
        sys.exit(f"{bench} not found: configure with -DTINTARO_BENCHMARKS=ON")

    size = int(args.megabytes * 1000 * 1000)
    print(f"{machine()}; {args.megabytes:g} MB on the clipboard, {args.rounds} pastes each")
    failed = False
    for name, (data, expected) in texts(size).items():
        with contextlib.ExitStack() as stack, tempfile.TemporaryDirectory() as scratch:
            display = start_xvfb(stack, scratch)
            bus = start_session_bus(stack, scratch)
            runtime = os.path.join(scratch, "runtime")
            os.mkdir(runtime, 0o700)
            env = clean_env(display, bus, runtime)
            own_clipboard(stack, env, data, scratch)
            result = subprocess.run([bench, str(args.rounds), expected], env=env,
                                    capture_output=True, text=True, timeout=300)
            if result.returncode != 0:
                sys.exit(f"{name}: {result.stderr.strip()}")
            figures = dict(pair.split("=") for pair in result.stdout.split())
            over = float(figures["max"]) > TARGET_MS
            failed |= over
            print(f"{name:28} first {figures['first']:>6} ms, median {figures['median']:>6} ms, "
                  f"max {figures['max']:>6} ms, {int(figures['characters']):,} characters read"
                  f"{'  (over the target)' if over else ''}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
