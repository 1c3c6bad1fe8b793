// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/LoupeOverlay.h"

#include "model/ColorCodes.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tintaro {

namespace {

// Between the pointer and the loupe, so that the cross-hair stays in sight.
constexpr int LoupeOffset = 24;
constexpr int CodeHeight = 20;
constexpr int FrameWidth = 2;

} // namespace

LoupeOverlay::LoupeOverlay(QScreen *screen, const QImage &frozen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint)
    , frozen_(frozen) {
    setObjectName(QStringLiteral("LoupeOverlay"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setScreen(screen);
    setGeometry(screen->geometry());
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
}

QPoint LoupeOverlay::devicePixelAt(QPointF logical) const {
    const qreal ratio = frozen_.devicePixelRatio();
    return {std::clamp(static_cast<int>(std::floor(logical.x() * ratio)), 0, frozen_.width() - 1),
            std::clamp(static_cast<int>(std::floor(logical.y() * ratio)), 0, frozen_.height() - 1)};
}

QPoint LoupeOverlay::logicalPointOf(QPoint devicePixel) const {
    const qreal ratio = frozen_.devicePixelRatio();
    return {static_cast<int>(devicePixel.x() / ratio), static_cast<int>(devicePixel.y() / ratio)};
}

void LoupeOverlay::setTarget(std::optional<QPoint> devicePixel) {
    if (devicePixel == target_) {
        return;
    }
    const QRect before = loupeRect();
    target_ = devicePixel;
    update(before);
    update(loupeRect());
}

// Below and right of the pointer, turned to the other side where the screen ends.
QRect LoupeOverlay::loupeRect() const {
    if (!target_) {
        return {};
    }
    const QPoint pointer = logicalPointOf(*target_);
    const QSize size(LoupePixels * CellSize + 2 * FrameWidth,
                     LoupePixels * CellSize + 2 * FrameWidth + CodeHeight);
    QPoint topLeft = pointer + QPoint(LoupeOffset, LoupeOffset);
    if (topLeft.x() + size.width() > width()) {
        topLeft.setX(pointer.x() - LoupeOffset - size.width());
    }
    if (topLeft.y() + size.height() > height()) {
        topLeft.setY(pointer.y() - LoupeOffset - size.height());
    }
    return {topLeft, size};
}

void LoupeOverlay::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), frozen_,
                      QRectF(event->rect().topLeft() * frozen_.devicePixelRatio(),
                             event->rect().size() * frozen_.devicePixelRatio()));
    if (!target_) {
        return;
    }
    const QRect loupe = loupeRect();
    // A white edge and a black one, so that the loupe stands out from a screen of any colour.
    painter.fillRect(loupe, Qt::white);
    painter.fillRect(loupe.adjusted(1, 1, -1, -1), Qt::black);
    const QRect cells(loupe.topLeft() + QPoint(FrameWidth, FrameWidth),
                      QSize(LoupePixels, LoupePixels) * CellSize);
    constexpr int half = LoupePixels / 2;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            const QPoint pixel = *target_ + QPoint(dx, dy);
            if (frozen_.valid(pixel)) {
                painter.fillRect(cells.x() + (dx + half) * CellSize,
                                 cells.y() + (dy + half) * CellSize, CellSize, CellSize,
                                 frozen_.pixelColor(pixel));
            }
        }
    }
    // A black and a white ring around the middle cell, so that it shows on any colour and its
    // own colour stays whole.
    const QRect middle(cells.x() + half * CellSize, cells.y() + half * CellSize, CellSize,
                       CellSize);
    painter.setPen(Qt::white);
    painter.drawRect(middle.adjusted(-2, -2, 1, 1));
    painter.setPen(Qt::black);
    painter.drawRect(middle.adjusted(-1, -1, 0, 0));

    const QColor color = frozen_.pixelColor(*target_);
    const QString code =
        u'#' + QString::fromStdU16String(FormatColorCode(color.red(), color.green(), color.blue()));
    painter.setPen(Qt::white);
    painter.drawText(QRect(loupe.left(), cells.bottom() + 1, loupe.width(), CodeHeight),
                     Qt::AlignCenter, code);
}

} // namespace tintaro
