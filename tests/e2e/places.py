# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT
"""Places on the screen that several end-to-end tests look at, in logical pixels: on the window
(client coordinates at scale 1) and, for the pickers, on the root."""

# The "R" caption of the BGCOLOR group (Label4): left, top, width, height. It shows the text
# colour.
R_CAPTION = (16, 56, 11, 16)

# Where the pointer rests on the root for a pick, clear of the window, with room for the loupe
# below right of it.
PICK_POINT = (40, 40)
# From the pointer to the loupe's corner, and from that corner to the middle of the loupe's middle
# cell.
LOUPE_OFFSET = 24
LOUPE_MIDDLE = 2 + 5 * 9 + 4
