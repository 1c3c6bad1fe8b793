// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/FrozenScreenPicker.h"

#include "picker/LoupeOverlay.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace tintaro {

FrozenScreenPicker::FrozenScreenPicker(QObject *parent)
    : QObject(parent) {}

FrozenScreenPicker::~FrozenScreenPicker() {
    for (const QPointer<LoupeOverlay> &overlay : overlays_) {
        delete overlay.data();
    }
}

void FrozenScreenPicker::start() {
    if (isOpen()) {
        return;
    }
    // Every screen is grabbed before any overlay shows, so that none of them is in a grab.
    const QList<QScreen *> screens = QGuiApplication::screens();
    std::vector<QImage> grabs;
    for (QScreen *screen : screens) {
        QImage image = screen->grabWindow(0).toImage();
        if (image.isNull()) {
            // Without a picture of the screen there is nothing to pick from.
            emit cancelled();
            return;
        }
        grabs.push_back(std::move(image));
    }
    if (grabs.empty()) {
        emit cancelled();
        return;
    }
    const QPoint pointer = QCursor::pos();
    for (qsizetype i = 0; i < screens.size(); ++i) {
        auto *overlay = new LoupeOverlay(screens[i], grabs[static_cast<std::size_t>(i)]);
        overlay->installEventFilter(this);
        overlays_.emplace_back(overlay);
        if (screens[i]->geometry().contains(pointer) || !grabber_) {
            grabber_ = overlay;
        }
    }
    for (const QPointer<LoupeOverlay> &overlay : overlays_) {
        overlay->show();
    }
    grabber_->raise();
    // Grabbed rather than focused: the window keeps the input focus, so that it has the keyboard
    // again the moment the grab ends. Without both grabs (another program holds one) nothing
    // could close the overlays, so the pick ends at once.
    QWindow *window = grabber_->windowHandle();
    if (!window || !window->setKeyboardGrabEnabled(true) || !window->setMouseGrabEnabled(true)) {
        if (window) {
            window->setKeyboardGrabEnabled(false);
        }
        cancel();
        return;
    }
    // The widgets' own grabs as well, so that Qt sends the input to the overlay.
    grabber_->grabMouse(Qt::CrossCursor);
    grabber_->grabKeyboard();
    moveTo(QPointF(pointer));
}

void FrozenScreenPicker::moveTo(QPointF globalLogical) {
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        if (overlays_[i] && overlays_[i]->geometry().contains(globalLogical.toPoint())) {
            screen_ = i;
            pixel_ = overlays_[i]->devicePixelAt(globalLogical - overlays_[i]->pos());
            break;
        }
    }
    showTarget();
}

void FrozenScreenPicker::step(QPoint deviceDelta) {
    LoupeOverlay *overlay = overlays_[screen_];
    const QSize size = overlay->deviceSize();
    pixel_ = QPoint(std::clamp(pixel_.x() + deviceDelta.x(), 0, size.width() - 1),
                    std::clamp(pixel_.y() + deviceDelta.y(), 0, size.height() - 1));
    const QPoint pointer = overlay->pos() + overlay->logicalPointOf(pixel_);
    warpedTo_ = pointer;
    QCursor::setPos(overlay->screen(), pointer);
    showTarget();
}

void FrozenScreenPicker::showTarget() {
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        if (overlays_[i]) {
            overlays_[i]->setTarget(i == screen_ ? std::optional<QPoint>(pixel_) : std::nullopt);
        }
    }
}

bool FrozenScreenPicker::eventFilter(QObject *watched, QEvent *event) {
    if (!isOpen() || !qobject_cast<LoupeOverlay *>(watched)) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPointF at = static_cast<QMouseEvent *>(event)->globalPosition();
        if (warpedTo_ && at.toPoint() == *warpedTo_) {
            return true;
        }
        warpedTo_.reset();
        moveTo(at);
        return true;
    }
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (!warpedTo_ || mouse->globalPosition().toPoint() != *warpedTo_) {
                moveTo(mouse->globalPosition());
            }
            pickTarget();
        } else if (mouse->button() == Qt::RightButton) {
            cancel();
        }
        return true;
    }
    case QEvent::KeyPress: {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pickTarget();
            break;
        case Qt::Key_Escape:
            cancel();
            break;
        case Qt::Key_Left:
            step({-1, 0});
            break;
        case Qt::Key_Right:
            step({1, 0});
            break;
        case Qt::Key_Up:
            step({0, -1});
            break;
        case Qt::Key_Down:
            step({0, 1});
            break;
        default:
            break;
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void FrozenScreenPicker::pickTarget() {
    const QColor color = overlays_[screen_]->colorAt(pixel_);
    finish();
    emit picked(color);
}

void FrozenScreenPicker::cancel() {
    finish();
    emit cancelled();
}

void FrozenScreenPicker::finish() {
    if (grabber_) {
        grabber_->releaseKeyboard();
        grabber_->releaseMouse();
    }
    for (const QPointer<LoupeOverlay> &overlay : overlays_) {
        if (overlay) {
            overlay->removeEventFilter(this);
            overlay->close();
        }
    }
    overlays_.clear();
    grabber_.clear();
    warpedTo_.reset();
}

} // namespace tintaro
