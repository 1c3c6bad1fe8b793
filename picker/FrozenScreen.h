// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <memory>

class QWidget;

namespace tintaro {

// What the own picker needs of the window system: every screen frozen as it was and shown over
// the desktop, its pixels read back, a picture (the loupe) drawn over it, and the pointer and
// keyboard held while it is open. Every position is in the desktop's device pixels, the screen's
// own, so that each pixel can be reached at any scale. One file per window system provides it,
// chosen by the build (FrozenScreenX11.cpp on X11).
class FrozenScreen : public QObject {
    Q_OBJECT

public:
    explicit FrozenScreen(QObject *parent = nullptr);
    ~FrozenScreen() override;

    // Freezes the screens, shows them frozen and takes the pointer and the keyboard. Returns
    // false, with nothing left on screen, where the screens cannot be read or another program
    // holds the pointer or the keyboard. `reference` is a window of this program, for the
    // display it is on.
    bool open(QWidget *reference);
    void close();
    bool isOpen() const;

    // The desktop, and where the pointer is on it.
    QRect bounds() const;
    QPoint pointer() const;
    // Moves the pointer; pointerMoved follows as for the user's own motion.
    void setPointer(QPoint devicePixel);

    // The frozen pixels of `area` as an ARGB32 image of its size; pixels off the desktop are
    // transparent.
    QImage pixels(const QRect &area) const;
    // Writes opaque pixels into the frozen picture, for what the screen showed otherwise than it
    // is (see FrozenScreenPicker).
    void replacePixels(const QImage &image, QPoint topLeft);
    // Where a window's inside (without a window manager's frame) is on the desktop.
    QRect placeOf(QWidget *window) const;

    // Draws `image` over the frozen picture at `topLeft`, in place of the one drawn before.
    void showOverlay(const QImage &image, QPoint topLeft);

signals:
    void pointerMoved(QPoint devicePixel);
    void buttonPressed(Qt::MouseButton button, QPoint devicePixel);
    // Only the keys the picker answers: Return, Enter, Escape and the four arrows.
    void keyPressed(Qt::Key key);

private:
    struct Private;
    std::unique_ptr<Private> d_;
};

} // namespace tintaro
