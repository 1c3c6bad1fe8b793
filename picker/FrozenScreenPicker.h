// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "picker/TrueColors.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

namespace tintaro {

class FrozenScreen;

// Tintaro's own picker, for X11 without a portal: every screen frozen as it was, a cross-hair
// and a loupe. A left click or Enter picks the pixel under the cross-hair, the arrow keys move it
// by one pixel of the screen, Escape or a right click cancels. Mouse and keyboard are held while
// it is open and given back when it closes; where another program holds either, it closes at
// once.
class FrozenScreenPicker : public QObject {
    Q_OBJECT

public:
    explicit FrozenScreenPicker(QObject *parent = nullptr);
    ~FrozenScreenPicker() override;

    // window: Tintaro's own, whose preview the frozen picture shows in its true colours (see
    // TrueColors); font: the loupe's, for its code. Does nothing while open.
    void start(QWidget *window, const TrueColors &trueColors, const QFont &font);
    bool isOpen() const;

signals:
    void picked(const QColor &color);
    void cancelled();

private:
    void showTrueColors(QWidget *window, const TrueColors &trueColors);
    void moveTo(QPoint devicePixel);
    void step(QPoint delta);
    void onKey(Qt::Key key);
    void onButton(Qt::MouseButton button, QPoint devicePixel);
    // The two ways the picker closes, each with its signal.
    void pickTarget();
    void cancel();

    FrozenScreen *screen_;
    // The pixel looked at, in the desktop's device pixels.
    QPoint pixel_;
    QFont font_;
};

} // namespace tintaro
