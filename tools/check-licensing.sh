#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# The `licensing` test: `reuse lint` over a source tree, without what its .gitignore names (the
# build folders beside the sources).
#   tools/check-licensing.sh [SOURCE_DIR]
# reuse reads .gitignore only through git, and only where `git status` works: not in an unpacked
# `git archive`, nor in a clone that another user owns (git's safe.directory). So git is always
# pointed at an empty repository of its own whose work tree is the sources: it then reads every
# .gitignore of the tree the same way in a clone and in an archive.
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
reuse=${REUSE:-reuse}
git=${GIT:-git}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintaro-licensing.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Whatever the machine's and the user's own git settings: an excludes file there would leave out
# more.
export GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL=/dev/null
"$git" init --quiet "$scratch/repo"
export GIT_DIR=$scratch/repo/.git GIT_WORK_TREE=$root
# Every file not ignored goes into its index, as an intent only (no content is copied): with the
# folders untracked, git would not name the ignored ones inside them (tests/e2e/__pycache__/).
"$git" add --intent-to-add --all
"$reuse" --root "$root" lint
