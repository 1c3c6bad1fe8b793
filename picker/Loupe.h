// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>

namespace tintaro {

// The own picker's loupe: the magnified pixels around the one looked at, that pixel framed in
// the middle, and its code below. It is drawn at the screen's device pixel ratio, so it has the
// same size on the screen at any scale, while each of its cells is one pixel of the screen.
class Loupe {
public:
    // The loupe's pixels: an odd number across, so that one sits in the middle.
    static constexpr int Pixels = 11;
    static constexpr int CellSize = 9;

    // around: Pixels × Pixels pixels centred on the one looked at; transparent ones are off the
    // desktop and left black. The code is written in `font`.
    static QImage draw(const QImage &around, qreal ratio, const QFont &font);
    // Where the loupe of `size` goes for the pointer at `pointer`: below and right of it, turned
    // to the other side where `screen` (all three in device pixels) ends.
    static QRect place(QPoint pointer, QSize size, const QRect &screen, qreal ratio);
};

} // namespace tintaro
