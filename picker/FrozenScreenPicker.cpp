// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/FrozenScreenPicker.h"

#include "picker/FrozenScreen.h"
#include "picker/Loupe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tintaro {

namespace {

struct ScreenPlace {
    QRect device;
    qreal ratio = 1;
};

// The screen a pixel of the desktop is on, in device pixels. Qt keeps a screen's corner where
// the window system puts it and scales only its size, so the device rectangle follows from the
// logical one.
ScreenPlace ScreenOf(QPoint devicePixel, const QRect &desktop) {
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect logical = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        const QRect device(logical.topLeft(), (QSizeF(logical.size()) * ratio).toSize());
        if (device.contains(devicePixel)) {
            return {device, ratio};
        }
    }
    const QScreen *primary = QGuiApplication::primaryScreen();
    return {desktop, primary ? primary->devicePixelRatio() : 1.0};
}

} // namespace

FrozenScreenPicker::FrozenScreenPicker(QObject *parent)
    : QObject(parent)
    , screen_(new FrozenScreen(this)) {
    connect(screen_, &FrozenScreen::pointerMoved, this, &FrozenScreenPicker::moveTo);
    connect(screen_, &FrozenScreen::buttonPressed, this, &FrozenScreenPicker::onButton);
    connect(screen_, &FrozenScreen::keyPressed, this, &FrozenScreenPicker::onKey);
}

FrozenScreenPicker::~FrozenScreenPicker() = default;

bool FrozenScreenPicker::isOpen() const {
    return screen_->isOpen();
}

void FrozenScreenPicker::start(QWidget *window, const TrueColors &trueColors, const QFont &font) {
    if (isOpen()) {
        return;
    }
    if (!screen_->open(window)) {
        emit cancelled();
        return;
    }
    if (window && trueColors) {
        showTrueColors(window, trueColors);
    }
    font_ = font;
    pixel_ = QPoint(-1, -1);
    moveTo(screen_->pointer());
}

// The frozen picture shows the preview as the screen did, through the colour-vision view if one
// is on. Where the screen showed the window as the window draws itself now, the pixels become
// those the window draws in its true colours; where anything else covered it (another window, a
// menu not yet repainted), they stay as they were.
void FrozenScreenPicker::showTrueColors(QWidget *window, const TrueColors &trueColors) {
    if (!trueColors(true)) {
        return;
    }
    const QImage real = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    trueColors(false);
    const QImage seen = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place = screen_->placeOf(window);
    const QSize size = place.size().boundedTo(real.size()).boundedTo(seen.size());
    QImage shown = screen_->pixels(QRect(place.topLeft(), size));
    bool changed = false;
    for (int y = 0; y < size.height(); ++y) {
        const auto *realLine = reinterpret_cast<const QRgb *>(real.constScanLine(y));
        const auto *seenLine = reinterpret_cast<const QRgb *>(seen.constScanLine(y));
        auto *shownLine = reinterpret_cast<QRgb *>(shown.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (qAlpha(shownLine[x]) == 255 && shownLine[x] == seenLine[x] &&
                realLine[x] != seenLine[x]) {
                shownLine[x] = realLine[x];
                changed = true;
            }
        }
    }
    if (changed) {
        screen_->replacePixels(shown, place.topLeft());
    }
}

void FrozenScreenPicker::moveTo(QPoint devicePixel) {
    const QRect desktop = screen_->bounds();
    const QPoint pixel(std::clamp(devicePixel.x(), desktop.left(), desktop.right()),
                       std::clamp(devicePixel.y(), desktop.top(), desktop.bottom()));
    if (pixel == pixel_) {
        return;
    }
    pixel_ = pixel;
    constexpr int half = Loupe::Pixels / 2;
    const QImage around =
        screen_->pixels(QRect(pixel_ - QPoint(half, half), QSize(Loupe::Pixels, Loupe::Pixels)));
    const ScreenPlace place = ScreenOf(pixel_, desktop);
    const QImage loupe = Loupe::draw(around, place.ratio, font_);
    screen_->showOverlay(loupe,
                         Loupe::place(pixel_, loupe.size(), place.device, place.ratio).topLeft());
}

// The pointer follows, so that the mouse goes on from where the keys left it.
void FrozenScreenPicker::step(QPoint delta) {
    const QRect desktop = screen_->bounds();
    const QPoint to(std::clamp(pixel_.x() + delta.x(), desktop.left(), desktop.right()),
                    std::clamp(pixel_.y() + delta.y(), desktop.top(), desktop.bottom()));
    screen_->setPointer(to);
    moveTo(to);
}

void FrozenScreenPicker::onKey(Qt::Key key) {
    switch (key) {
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
}

void FrozenScreenPicker::onButton(Qt::MouseButton button, QPoint devicePixel) {
    if (button == Qt::LeftButton) {
        moveTo(devicePixel);
        pickTarget();
    } else if (button == Qt::RightButton) {
        cancel();
    }
}

void FrozenScreenPicker::pickTarget() {
    const QColor color = screen_->pixels(QRect(pixel_, QSize(1, 1))).pixelColor(0, 0);
    screen_->close();
    if (color.alpha() == 255) {
        emit picked(color);
    } else {
        emit cancelled();
    }
}

void FrozenScreenPicker::cancel() {
    screen_->close();
    emit cancelled();
}

} // namespace tintaro
