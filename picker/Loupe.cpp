// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/Loupe.h"

#include "model/ColorCodes.h"

#include <QPainter>
#include <cmath>

namespace tintaro {

namespace {

// Between the pointer and the loupe, so that the cross-hair stays in sight.
constexpr int Offset = 24;
constexpr int CodeHeight = 20;
constexpr int FrameWidth = 2;

} // namespace

QImage Loupe::draw(const QImage &around, qreal ratio, const QFont &font) {
    const QSize logical(Pixels * CellSize + 2 * FrameWidth,
                        Pixels * CellSize + 2 * FrameWidth + CodeHeight);
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    // A white edge and a black one, so that the loupe stands out from a screen of any colour.
    painter.fillRect(QRect(QPoint(0, 0), logical), Qt::white);
    painter.fillRect(QRect(QPoint(1, 1), logical - QSize(2, 2)), Qt::black);
    const QPoint cells(FrameWidth, FrameWidth);
    for (int y = 0; y < Pixels; ++y) {
        for (int x = 0; x < Pixels; ++x) {
            const QColor color = around.pixelColor(x, y);
            if (color.alpha() == 255) {
                painter.fillRect(QRect(cells + QPoint(x, y) * CellSize, QSize(CellSize, CellSize)),
                                 color);
            }
        }
    }
    // A black and a white ring around the middle cell, so that it shows on any colour and its
    // own colour stays whole.
    constexpr int half = Pixels / 2;
    const QRect middle(cells + QPoint(half, half) * CellSize, QSize(CellSize, CellSize));
    painter.setPen(Qt::white);
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));
    painter.setPen(Qt::black);
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));

    const QColor color = around.pixelColor(half, half);
    const QString code =
        u'#' + QString::fromStdU16String(FormatColorCode(color.red(), color.green(), color.blue()));
    painter.setPen(Qt::white);
    painter.setFont(font);
    // A code reads left to right in every language, "#123456" and never "123456#".
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(QRect(0, cells.y() + Pixels * CellSize, logical.width(), CodeHeight),
                     Qt::AlignCenter, code);
    return image;
}

QRect Loupe::place(QPoint pointer, QSize size, const QRect &screen, qreal ratio) {
    const int offset = static_cast<int>(std::lround(Offset * ratio));
    QPoint topLeft = pointer + QPoint(offset, offset);
    if (topLeft.x() + size.width() > screen.right() + 1) {
        topLeft.setX(pointer.x() - offset - size.width());
    }
    if (topLeft.y() + size.height() > screen.bottom() + 1) {
        topLeft.setY(pointer.y() - offset - size.height());
    }
    return {topLeft, size};
}

} // namespace tintaro
