#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

# Fails when a C++ file of the repository is not as the committed .clang-format lays it out.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
clang_format=${CLANG_FORMAT:-clang-format}
bad=0
while IFS= read -r -d '' file; do
    if ! "$clang_format" --dry-run -Werror "$file" 2>/dev/null; then
        echo "not formatted: $file"
        bad=1
    fi
done < <(find model textpanel clipboard picker window app bench fuzz -name '*.cpp' -print0 -o -name '*.h' -print0 2>/dev/null)
exit $bad
