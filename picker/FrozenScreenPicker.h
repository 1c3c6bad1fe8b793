// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <optional>
#include <vector>

namespace tintaro {

class LoupeOverlay;

// Tintaro's own picker, for X11 without a portal: every screen frozen as it was, a cross-hair
// and a loupe. A left click or Enter picks the pixel under the cross-hair, the arrow keys move it
// by one pixel of the screen, Escape or a right click cancels. Mouse and keyboard are grabbed
// while it is open and given back when it closes.
class FrozenScreenPicker : public QObject {
    Q_OBJECT

public:
    explicit FrozenScreenPicker(QObject *parent = nullptr);
    ~FrozenScreenPicker() override;

    // Does nothing while open.
    void start();
    bool isOpen() const { return !overlays_.empty(); }

signals:
    void picked(const QColor &color);
    void cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(QPointF globalLogical);
    void step(QPoint deviceDelta);
    void showTarget();
    // The two ways the picker closes, each with its signal.
    void pickTarget();
    void cancel();
    void finish();

    std::vector<QPointer<LoupeOverlay>> overlays_;
    QPointer<LoupeOverlay> grabber_;
    // The pixel looked at: which overlay, and where on it in device pixels.
    std::size_t screen_ = 0;
    QPoint pixel_;
    // Where an arrow key put the pointer: the motion that this causes must not undo a step
    // smaller than a logical pixel.
    std::optional<QPoint> warpedTo_;
};

} // namespace tintaro
