#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""tools/screenshot.sh, which makes the README's pictures, runs the program in a fresh account of
its own: a text.txt in the caller's ~/.config/tintaro or $XDG_CONFIG_HOME/tintaro does not show.

    test_screenshot.py SOURCE_DIR BUILD_DIR

Exits 77 (CTest's skip code) when Xvfb, xdotool or ImageMagick's import is not installed.
"""

import os
import shutil
import subprocess
import sys
import tempfile

import x11


def main(source, build):
    for tool in ("Xvfb", "xdotool", "import"):
        if shutil.which(tool) is None:
            return x11.missing_tool(f"{tool} not installed")
    root = tempfile.mkdtemp(prefix="tintaro-screenshot-test-")
    try:
        shots = []
        for caller in ("fresh", "with-text"):
            home = os.path.join(root, caller)
            os.makedirs(home)
            if caller == "with-text":
                for folder in (".config/tintaro", "config/tintaro"):
                    os.makedirs(os.path.join(home, folder))
                    with open(os.path.join(home, folder, "text.txt"), "w") as f:
                        f.write("The caller's own text\n" * 20)
            # PPM: the pixels alone, where PNG would add the time it was written.
            out = os.path.join(root, caller + ".ppm")
            env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       TMPDIR=root)
            subprocess.run(["bash", os.path.join(source, "tools", "screenshot.sh"), build, out],
                           env=env, stdin=subprocess.DEVNULL, check=True, timeout=60)
            with open(out, "rb") as f:
                shots.append(f.read())
        if shots[0] != shots[1]:
            print("FAIL: the caller's own text.txt shows in the screenshot", file=sys.stderr)
            return 1
        print("ok: the screenshot is the same whatever the caller's text.txt")
        return 0
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
