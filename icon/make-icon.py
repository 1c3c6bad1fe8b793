#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tintaro developers
# SPDX-License-Identifier: MIT

"""Draw the Tintaro icon: a 4 x 4 grid of the 16 VGA colours with "RGB"
written across the middle in black letters outlined in white.

Usage:
    python3 icon/make-icon.py 32 --xpm tintaro.xpm
    python3 icon/make-icon.py 256 --png tintaro-256.png
    python3 icon/make-icon.py 256 --ico tintaro.ico

The build runs it for the window's own 32 px icon, an XPM written as a
const-correct C++ array that Form1.cpp #includes, and for the hicolor PNGs
that packaging/ installs, and for the Windows .ico (every size Windows
shows, up to the one given, each drawn on its own grid); nothing drawn by it
is committed. Only the standard
library is used, so the icon can be redrawn on any machine that has Python 3.

At 32 px the letters come from a hand-tuned pixel font, because sampled
outlines never look as clean at that size. Every other size samples the
same letter shapes described as strokes in a 32-unit design space, so the
icon stays crisp (no smoothing, still 16 colours) at 48, 64, 128 or 256 px.
"""

import argparse
import math
import struct
import sys
import zlib

# The classic 16-colour VGA/Windows palette. The XPM keys pair the dark and
# bright halves of each hue as lower/upper case so the generated file can be
# read (and touched up) by eye.
PALETTE = [
    ("black", "#", (0x00, 0x00, 0x00)),
    ("maroon", "r", (0x80, 0x00, 0x00)),
    ("green", "g", (0x00, 0x80, 0x00)),
    ("olive", "y", (0x80, 0x80, 0x00)),
    ("navy", "b", (0x00, 0x00, 0x80)),
    ("purple", "m", (0x80, 0x00, 0x80)),
    ("teal", "c", (0x00, 0x80, 0x80)),
    ("silver", "-", (0xC0, 0xC0, 0xC0)),
    ("grey", "+", (0x80, 0x80, 0x80)),
    ("red", "R", (0xFF, 0x00, 0x00)),
    ("lime", "G", (0x00, 0xFF, 0x00)),
    ("yellow", "Y", (0xFF, 0xFF, 0x00)),
    ("blue", "B", (0x00, 0x00, 0xFF)),
    ("fuchsia", "M", (0xFF, 0x00, 0xFF)),
    ("aqua", "C", (0x00, 0xFF, 0xFF)),
    ("white", ".", (0xFF, 0xFF, 0xFF)),
]
INDEX = {name: i for i, (name, _, _) in enumerate(PALETTE)}
BLACK = INDEX["black"]
WHITE = INDEX["white"]

# One row per family: reds, greens, blues, then the greys. Each row runs
# dark, bright, bright, dark so neighbouring squares always contrast, and
# black and white sit in the bottom row, away from the letters, where a
# black letter or a white outline would otherwise vanish into its square.
GRID = [
    ["maroon", "red", "fuchsia", "purple"],
    ["green", "lime", "yellow", "olive"],
    ["navy", "blue", "aqua", "teal"],
    ["black", "grey", "silver", "white"],
]

# The 32 px letters: 8 x 10 cells with 2 px strokes, heavy enough to read
# once the white outline eats into the background. "#" is ink; "o" marks the
# counters and notches, which are painted white with the outline: left to
# the background they show up as one- or two-pixel specks of colour that
# read as noise rather than as holes.
GLYPHS = {
    "R": [
        "######..",
        "#######.",
        "##ooo###",
        "##ooo###",
        "#######.",
        "######..",
        "##oo##..",
        "##oo###.",
        "##ooo###",
        "##oooo##",
    ],
    "G": [
        "..#####.",
        ".#######",
        "###ooo##",
        "##oooooo",
        "##oo####",
        "##oo####",
        "##oooo##",
        "###ooo##",
        ".#######",
        "..#####.",
    ],
    "B": [
        "######..",
        "#######.",
        "##ooo###",
        "##ooo###",
        "######..",
        "#######.",
        "##ooo###",
        "##ooo###",
        "#######.",
        "######..",
    ],
}
LETTER_HEIGHT = len(GLYPHS["R"])

# Where each letter's top-left corner goes in the 32 px design. The letters
# fill y 11..20, so their outlines (y 10..21) leave two pixels of each middle
# row showing above and below; taller letters read no better and hide the
# green and blue rows almost completely. The x positions leave a one-pixel
# strip of colour between neighbouring outlines and make the word symmetric
# about the centre.
LETTER_TOP = 11
LETTER_LEFT = {"R": 1, "G": 12, "B": 23}

DESIGN = 32.0
STROKE = 1.0  # half the letter stroke width, in design units
OUTLINE = 1.0  # outline width, in design units
EPSILON = 1e-6


# Signed distance primitives in design units: negative inside, positive
# outside. Letters are unions (min) of these, with max() for cut-outs.


def box(x0, y0, x1, y1):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2, (y1 - y0) / 2

    def sdf(x, y):
        dx, dy = abs(x - cx) - hx, abs(y - cy) - hy
        outside = math.hypot(max(dx, 0.0), max(dy, 0.0))
        return outside + min(max(dx, dy), 0.0)

    return sdf


def bar(ax, ay, bx, by, half):
    """A straight stroke from a to b with butt ends."""
    length = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / length, (by - ay) / length

    def sdf(x, y):
        along = (x - ax) * ux + (y - ay) * uy
        across = -(x - ax) * uy + (y - ay) * ux
        dx = abs(along - length / 2) - length / 2
        dy = abs(across) - half
        outside = math.hypot(max(dx, 0.0), max(dy, 0.0))
        return outside + min(max(dx, dy), 0.0)

    return sdf


def right_bowl(x0, y0, y1, x1, half):
    """The bowl of an R or B: straight top and bottom strokes from x0 that
    turn round a half-circle whose outer edge touches x1."""
    radius = (y1 - y0) / 2 - half  # centre line of the stroke
    cy = (y0 + y1) / 2
    cx = x1 - half - radius

    def sdf(x, y):
        if x >= cx:
            ring = abs(math.hypot(x - cx, y - cy) - radius) - half
        else:
            ring = min(abs(y - (cy - radius)), abs(y - (cy + radius))) - half
            ring = max(ring, x0 - x)
        return ring

    return sdf


def ring_stadium(x0, y0, x1, y1, half):
    """An O-shaped stroke: two half-circles joined by straight sides."""
    cx = (x0 + x1) / 2
    radius = (x1 - x0) / 2 - half
    top, bottom = y0 + half + radius, y1 - half - radius

    def sdf(x, y):
        cy = min(max(y, top), bottom)
        return abs(math.hypot(x - cx, y - cy) - radius) - half

    return sdf


def half_plane(ax, ay, bx, by):
    """Everything to the left of the line a -> b (y pointing down)."""
    length = math.hypot(bx - ax, by - ay)
    return lambda x, y: ((x - ax) * (by - ay) - (y - ay) * (bx - ax)) / length


def filled_stadium(x0, y0, x1, y1):
    cx = (x0 + x1) / 2
    radius = (x1 - x0) / 2
    top, bottom = y0 + radius, y1 - radius

    def sdf(x, y):
        cy = min(max(y, top), bottom)
        return math.hypot(x - cx, y - cy) - radius

    return sdf


def union(*parts):
    return lambda x, y: min(p(x, y) for p in parts)


def intersect(*parts):
    return lambda x, y: max(p(x, y) for p in parts)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def letter_shapes():
    """The same letters as GLYPHS, as strokes, so they can be sampled at any
    size. Coordinates are pixel edges in the 32 px design. Returns the ink
    and the counters that get painted white along with the outline."""
    h = STROKE
    top, bottom = LETTER_TOP, LETTER_TOP + LETTER_HEIGHT
    middle = top + LETTER_HEIGHT / 2  # centre of the shared middle stroke

    x = LETTER_LEFT["R"]
    # The leg runs on past the baseline and is cut off there, so it ends in
    # a flat foot instead of a slanted butt end poking below the stem.
    leg = (x + 3.2, middle, x + 7.76, bottom + 1)
    r = union(
        box(x, top, x + 2 * h, bottom),
        right_bowl(x, top, middle + h, x + 8, h),
        intersect(bar(*leg, h * 1.05), box(x, top, x + 8, bottom)),
    )
    r_holes = union(
        box(x + 2, top + 2, x + 6, middle - h),
        intersect(box(x + 2, middle, x + 8, bottom), half_plane(*leg)),
    )

    x = LETTER_LEFT["G"]
    ring = ring_stadium(x, top, x + 8, bottom, h)
    mouth = box(x + 5, top + 2.6, x + 9, middle - h)
    g = union(
        cut(ring, mouth),
        box(x + 4, middle - h, x + 8, middle + h),
    )
    g_holes = union(filled_stadium(x, top, x + 8, bottom), box(x + 5, top + 2.6, x + 8, middle - h))

    x = LETTER_LEFT["B"]
    b = union(
        box(x, top, x + 2 * h, bottom),
        right_bowl(x, top, middle + h, x + 7.6, h),
        right_bowl(x, middle - h, bottom, x + 8, h),
    )
    b_holes = union(
        box(x + 2, top + 2, x + 6, middle - h),
        box(x + 2, middle + h, x + 6, bottom - 2),
    )
    return union(r, g, b), union(r_holes, g_holes, b_holes)


def grid_edges(size):
    return [round(i * size / 4) for i in range(5)]


def draw_grid(size):
    edges = grid_edges(size)
    pixels = [[0] * size for _ in range(size)]
    for row in range(4):
        for col in range(4):
            colour = INDEX[GRID[row][col]]
            for y in range(edges[row], edges[row + 1]):
                line = pixels[y]
                for x in range(edges[col], edges[col + 1]):
                    line[x] = colour
    return pixels


def draw_letters_pixel(pixels):
    """Stamp the hand-tuned font. The outline is every pixel touching a
    letter or its counters, diagonals included, so corners get a full
    white border."""
    size = len(pixels)
    ink, plate = set(), set()
    for letter, left in LETTER_LEFT.items():
        for dy, line in enumerate(GLYPHS[letter]):
            for dx, cell in enumerate(line):
                if cell != ".":
                    plate.add((left + dx, LETTER_TOP + dy))
                if cell == "#":
                    ink.add((left + dx, LETTER_TOP + dy))
    for x, y in plate:
        for ny in range(y - 1, y + 2):
            for nx in range(x - 1, x + 2):
                if 0 <= nx < size and 0 <= ny < size:
                    pixels[ny][nx] = WHITE
    for x, y in ink:
        pixels[y][x] = BLACK


def draw_letters_vector(pixels):
    size = len(pixels)
    scale = DESIGN / size
    ink, holes = letter_shapes()
    # A whole number of pixels, so the outline keeps one width all round at
    # sizes that are not multiples of 32. Rounding down keeps a strip of
    # colour between the letters at 48 px, where two-pixel outlines meet.
    outline = max(1, math.floor(OUTLINE / scale + EPSILON)) * scale
    # Only the middle band can hold letters; skip the rest.
    y_from = int((LETTER_TOP - OUTLINE - 1) / scale)
    y_to = min(size, int((LETTER_TOP + LETTER_HEIGHT + OUTLINE + 1) / scale) + 1)
    for py in range(max(0, y_from), y_to):
        y = (py + 0.5) * scale
        line = pixels[py]
        for px in range(size):
            x = (px + 0.5) * scale
            d = ink(x, y)
            # At sizes like 48 many pixel centres land exactly on an edge;
            # the tolerance keeps float noise from deciding which side wins.
            if d <= EPSILON:
                line[px] = BLACK
            elif min(d, holes(x, y)) <= outline + EPSILON:
                line[px] = WHITE


def draw(size):
    pixels = draw_grid(size)
    if size == 32:
        draw_letters_pixel(pixels)
    else:
        draw_letters_vector(pixels)
    return pixels


def to_xpm(pixels, name):
    used = sorted({c for line in pixels for c in line})
    size = len(pixels)
    out = ["/* XPM */", f"static const char *const {name}[] = {{"]
    out.append(f'    "{size} {size} {len(used)} 1",')
    for i in used:
        _, key, (r, g, b) = PALETTE[i]
        out.append(f'    "{key} c #{r:02X}{g:02X}{b:02X}",')
    rows = ["".join(PALETTE[c][1] for c in line) for line in pixels]
    for i, row in enumerate(rows):
        sep = "," if i < len(rows) - 1 else ""
        out.append(f'    "{row}"{sep}')
    out.append("};")
    return "\n".join(out) + "\n"


def to_png(pixels):
    """An 8-bit indexed PNG: the palette is already fixed, so there is no
    reason to spend three bytes a pixel."""
    size = len(pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)
    plte = b"".join(bytes(rgb) for _, _, rgb in PALETTE)
    raw = b"".join(b"\x00" + bytes(line) for line in pixels)
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", header)
        + chunk(b"PLTE", plte)
        + chunk(b"IDAT", zlib.compress(raw, 9))
        + chunk(b"IEND", b"")
    )


# The sizes Explorer, the taskbar, the Start menu and the installer ask an
# .ico for, from small icons at 100 % to large ones at 200 % and more.
ICO_SIZES = (16, 20, 24, 32, 40, 48, 64, 128, 256)


def to_ico(size):
    """An .ico holding each of ICO_SIZES up to size as its own PNG, which
    Windows reads in an .ico since Vista and keeps the 16 colours exact."""
    images = [(s, to_png(draw(s))) for s in ICO_SIZES if s <= size]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries, data = b"", b""
    for s, png in images:
        # Width and height are one byte each, where 0 stands for 256.
        entries += struct.pack("<BBBBHHII", s % 256, s % 256, 0, 0, 1, 32, len(png), offset)
        data += png
        offset += len(png)
    return header + entries + data


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("size", type=int, help="width and height in pixels (at least 16)")
    parser.add_argument("--png", metavar="OUT", help="write a PNG to OUT instead of XPM to stdout")
    parser.add_argument("--xpm", metavar="OUT", help="write the XPM to OUT instead of stdout")
    parser.add_argument("--ico", metavar="OUT",
                        help="write a Windows .ico of every size up to SIZE to OUT")
    parser.add_argument("--name", default="tintaro_xpm", help="C++ array name in the XPM")
    args = parser.parse_args()
    if args.size < 16:
        parser.error("size must be at least 16")
    if args.ico:
        with open(args.ico, "wb") as f:
            f.write(to_ico(args.size))
        return
    pixels = draw(args.size)
    if args.png:
        with open(args.png, "wb") as f:
            f.write(to_png(pixels))
    elif args.xpm:
        with open(args.xpm, "w", encoding="ascii") as f:
            f.write(to_xpm(pixels, args.name))
    else:
        sys.stdout.write(to_xpm(pixels, args.name))


if __name__ == "__main__":
    main()
