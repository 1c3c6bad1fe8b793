// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <optional>

namespace tintaro {

// One screen, frozen as it was when the pick began, covering that screen; beside the pointer a
// loupe with the magnified pixels around the one under it and that pixel's code. Pixels are the
// screen's own (device pixels), so on a HiDPI screen each one can be reached and read.
class LoupeOverlay : public QWidget {
    Q_OBJECT

public:
    // frozen: the screen's grab in device pixels, its device pixel ratio set.
    LoupeOverlay(QScreen *screen, const QImage &frozen);

    QSize deviceSize() const { return frozen_.size(); }
    QPoint devicePixelAt(QPointF logical) const;
    QPoint logicalPointOf(QPoint devicePixel) const;
    QColor colorAt(QPoint devicePixel) const { return frozen_.pixelColor(devicePixel); }
    // The pixel the loupe looks at, or none to hide it (the pointer is on another screen).
    void setTarget(std::optional<QPoint> devicePixel);

    // The loupe's pixels: an odd number across, so that one sits in the middle.
    static constexpr int LoupePixels = 11;
    static constexpr int CellSize = 9;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect loupeRect() const;

    QImage frozen_;
    std::optional<QPoint> target_;
};

} // namespace tintaro
