#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""A newcomer's first steps: README.md's "Installing" gets the source from the project's home page,
builds apart from the presets' folders and names the package lists that tools/setup.sh installs;
setup.sh run by a user who is neither root nor has sudo stops with one block to run as root; and
the licensing check holds in an unpacked archive of the sources beside build folders.

    test_setup.py SOURCE_DIR [unittest options]

Exits 77 (CTest's skip code) when setpriv is not installed and the test runs as root.
"""

import glob
import json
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


def readme_install_code(title="Installing"):
    """The lines of code in README.md's section whose heading holds `title` ("Installing" unless
    told), found wherever the section sits and however deep."""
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
            if title in heading.group(2):
                section, level = True, depth
            continue
        if section and in_code:
            found.append(line)
    return found


def readme_install_lines(title="Installing"):
    """The packages of each `apt-get install` line in that section of README.md."""
    found = []
    for line in readme_install_code(title):
        words = line.split()
        if "apt-get" in words and "install" in words:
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
        # The Windows build's own line, under "Building it on Debian".
        windows, = setup_lists("windows")
        self.assertEqual([sorted(line) for line in readme_install_lines("Building it on Debian")],
                         [sorted(windows)])

    def test_readme_clones_the_home_page_and_builds_apart_from_the_presets(self):
        code = readme_install_code()
        with open(glob.glob(os.path.join(SOURCE, "packaging", "*.metainfo.xml"))[0],
                  encoding="utf-8") as f:
            home = re.search(r'<url type="homepage">([^<]+)</url>', f.read()).group(1)
        # The first step is getting the source, from where the metadata says the project lives.
        self.assertEqual(code[0].split(), ["git", "clone", home])
        # A plain build in a preset's folder would take over that cache: its tests, its warnings
        # as errors.
        with open(os.path.join(SOURCE, "CMakePresets.json"), encoding="utf-8") as f:
            presets = {p["binaryDir"].replace("${sourceDir}/", "")
                       for p in json.load(f)["configurePresets"] if "binaryDir" in p}
        folders = {w[w.index("-B") + 1] for w in map(str.split, code) if "-B" in w}
        self.assertTrue(folders)
        self.assertFalse(folders & presets, folders)

    def test_without_root_or_sudo_it_prints_one_block_for_root(self):
        program, package, run, test = setup_lists("program", "package", "run", "test")
        install = "apt-get update && apt-get install -y --no-install-recommends "
        # Nothing is installed and no locale generated; the start needs no locale.
        for mode, packages, locales in (("start", program + package + run, set()),
                                        ("test", program + package + run + test,
                                         {"ja_JP.UTF-8", "ar_EG.UTF-8"})):
            with self.subTest(mode=mode):
                code, stderr, ran_apt = self.run_setup_without_sudo(mode)
                self.assertEqual(code, 1, stderr)
                self.assertNotIn("not found", stderr)
                self.assertFalse(ran_apt)
                # One block, whose lines (indented by four) are all that root has to do.
                lines = stderr.splitlines()
                indented = [i for i, line in enumerate(lines) if line.startswith("    ")]
                self.assertEqual(indented, list(range(indented[0], indented[-1] + 1)), stderr)
                block = [lines[i][4:] for i in indented]
                self.assertEqual(block[0], install + " ".join(packages))
                if not locales:
                    self.assertEqual(len(block), 1, stderr)
                    continue
                self.assertEqual(block[-1], "locale-gen")
                added = set()
                for line in block[1:-1]:
                    name = re.fullmatch(r"grep -qx '(\S+) UTF-8' /etc/locale\.gen \|\| "
                                        r"echo '\1 UTF-8' >> /etc/locale\.gen", line)
                    self.assertTrue(name, line)
                    added.add(name.group(1))
                self.assertEqual(added, locales)

    def run_setup_without_sudo(self, mode):
        """tools/setup.sh MODE as a user who is not root and has no sudo, on a machine where
        nothing is installed: its exit status, standard error, and whether it ran apt-get."""
        root = tempfile.mkdtemp(prefix="tintaro-setup-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        tools, bin_dir = os.path.join(root, "tools"), os.path.join(root, "bin")
        os.makedirs(tools)
        os.makedirs(bin_dir)
        made = [shutil.copy(os.path.join(SOURCE, "tools", "setup.sh"), tools)]
        # Nothing installed, no locale generated, no sudo on PATH, and an apt-get that tells if
        # it was run.
        stubs = {"dpkg-query": "exit 1", "locale": "exit 0",
                 "apt-get": f"touch {root}/apt-get-ran; exit 1"}
        for name, body in stubs.items():
            made.append(os.path.join(bin_dir, name))
            with open(made[-1], "w") as f:
                f.write(f"#!/bin/sh\n{body}\n")
        # The system's own tools, by links, which the test leaves as they are.
        system = {tool: shutil.which(tool) for tool in ("dirname", "id", "grep")}
        changed = {tool: os.stat(path).st_ctime_ns for tool, path in system.items()}
        for tool, path in system.items():
            os.symlink(path, os.path.join(bin_dir, tool))
        # Open to the user the script runs as: only what the test made, never through a link.
        for folder in (root, tools, bin_dir):
            os.chmod(folder, 0o777)
        for path in made:
            os.chmod(path, 0o755)

        command = ["/bin/bash", os.path.join(tools, "setup.sh"), mode]
        if os.geteuid() == 0:
            command = [shutil.which("setpriv"), f"--reuid={NOBODY}", f"--regid={NOBODY}",
                       "--clear-groups", *command]
        result = subprocess.run(command, env={"PATH": bin_dir, "HOME": root}, cwd=root,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=20)
        for tool, path in system.items():
            self.assertEqual(os.stat(path).st_ctime_ns, changed[tool], f"{path} was changed")
        return (result.returncode, result.stderr,
                os.path.exists(os.path.join(root, "apt-get-ran")))

    def test_licensing_holds_in_an_unpacked_archive_beside_build_folders(self):
        for tool in ("reuse", "git"):
            if shutil.which(tool) is None:
                if x11.missing_tool(f"{tool} not installed") == x11.SKIP:
                    self.skipTest(f"{tool} not installed")
                self.fail(f"{tool} not installed")
        root = tempfile.mkdtemp(prefix="tintaro-archive-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        # What `git archive` gives, no .git, then the build folders a newcomer's first commands
        # make, whose generated files carry no licence.
        tree = os.path.join(root, "tintaro")
        shutil.copytree(SOURCE, tree, symlinks=True,
                        ignore=lambda folder, names: [
                            n for n in names if n == ".git" or folder == SOURCE and
                            n.startswith("build")])
        for generated in ("build/CMakeCache.txt", "build/window/tintaro_window_autogen/moc.cpp",
                          "build-release/tintaro-1.0.0-Linux-x86_64.tar.gz"):
            os.makedirs(os.path.dirname(os.path.join(tree, generated)), exist_ok=True)
            with open(os.path.join(tree, generated), "w") as f:
                f.write("int generated;\n")
        result = subprocess.run(["bash", os.path.join(tree, "tools", "check-licensing.sh"), tree],
                                env=dict(os.environ, HOME=root), stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    if len(sys.argv) < 2 or not os.path.isdir(sys.argv[1]):
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    SOURCE = os.path.abspath(sys.argv[1])
    if os.geteuid() == 0 and shutil.which("setpriv") is None:
        sys.exit(x11.missing_tool("setpriv not installed"))
    program = unittest.main(argv=[sys.argv[0]] + sys.argv[2:], exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() else 1)
