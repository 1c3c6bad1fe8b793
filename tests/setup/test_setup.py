#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""A newcomer's first steps: the package lists that README.md's install commands name are the
ones tools/setup.sh installs, and setup.sh run by a user who is neither root nor has sudo stops
with the exact command to run as root.

    test_setup.py SOURCE_DIR [unittest options]

Exits 77 (CTest's skip code) when setpriv is not installed and the test runs as root.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import x11  # noqa: E402  (missing_tool: one rule for a missing tool, CI's required mode too)

SOURCE = None
NOBODY = 65534


def setup_lists(*names):
    """The named lists of tools/setup.sh, each as a list of packages."""
    out = subprocess.run(["bash", os.path.join(SOURCE, "tools", "setup.sh"), "packages", *names],
                         capture_output=True, check=True, timeout=20, text=True).stdout
    return [line.split() for line in out.splitlines()]


def readme_install_lines():
    """The packages of each `apt-get install` line in the code of README.md's "Installing"
    section, found by the lines themselves wherever the section sits and however deep."""
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    section, level, in_code, found = False, 0, False, []
    for line in lines:
        if line.startswith("```"):
            in_code = not in_code
            continue
        heading = re.match(r"(#+)\s+(.*)", line) if not in_code else None
        if heading:
            depth = len(heading.group(1))
            if section and depth <= level:
                break
            if "Installing" in heading.group(2):
                section, level = True, depth
            continue
        words = line.split()
        if section and in_code and "apt-get" in words and "install" in words:
            after = words[words.index("install") + 1:]
            packages = [w for w in after if not w.startswith("-") and "/" not in w]
            if packages:
                found.append(packages)
    return found


class Setup(unittest.TestCase):
    def test_readme_names_the_lists_setup_installs(self):
        program, package, run = setup_lists("program", "package", "run")
        expected = sorted([sorted(run), sorted(program), sorted(program + package)])
        self.assertEqual(sorted(sorted(line) for line in readme_install_lines()), expected)

    def test_without_root_or_sudo_it_prints_the_command_for_root(self):
        root = tempfile.mkdtemp(prefix="tintaro-setup-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        tools, bin_dir = os.path.join(root, "tools"), os.path.join(root, "bin")
        os.makedirs(tools)
        os.makedirs(bin_dir)
        shutil.copy(os.path.join(SOURCE, "tools", "setup.sh"), tools)
        # Nothing installed, no sudo on PATH, and an apt-get that tells if it was run.
        stubs = {"dpkg-query": "exit 1", "apt-get": f"touch {root}/apt-get-ran; exit 1"}
        for name, body in stubs.items():
            with open(os.path.join(bin_dir, name), "w") as f:
                f.write(f"#!/bin/sh\n{body}\n")
        for tool in ("dirname", "id", "cat"):
            os.symlink(shutil.which(tool), os.path.join(bin_dir, tool))
        for folder, _, files in os.walk(root):
            os.chmod(folder, 0o777)
            for name in files:
                os.chmod(os.path.join(folder, name), 0o755)

        command = ["/bin/bash", os.path.join(tools, "setup.sh"), "test"]
        if os.geteuid() == 0:
            command = [shutil.which("setpriv"), f"--reuid={NOBODY}", f"--regid={NOBODY}",
                       "--clear-groups", *command]
        result = subprocess.run(command, env={"PATH": bin_dir, "HOME": root}, cwd=root,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=20)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertNotIn("not found", result.stderr)
        self.assertFalse(os.path.exists(os.path.join(root, "apt-get-ran")))
        wanted = " ".join(sum(setup_lists("program", "package", "run", "test"), []))
        self.assertIn("\n    apt-get update && apt-get install -y --no-install-recommends "
                      f"{wanted}\n", result.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 2 or not os.path.isdir(sys.argv[1]):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    SOURCE = os.path.abspath(sys.argv[1])
    if os.geteuid() == 0 and shutil.which("setpriv") is None:
        sys.exit(x11.missing_tool("setpriv not installed"))
    program = unittest.main(argv=[sys.argv[0]] + sys.argv[2:], exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() else 1)
