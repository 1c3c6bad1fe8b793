// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/FrozenScreen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <vector>

// On Windows any program may read the screen: each screen is copied with QScreen::grabWindow and
// shown frozen by a frameless window of Qt's own over it, which holds the pointer and the
// keyboard. Qt gives positions per screen in its logical pixels, each screen at its own scale
// (per-monitor DPI awareness), with each screen's corner where Windows puts it; the device pixel
// of a point is that corner plus the point's offset times the screen's scale.

namespace tintaro {

namespace {

// The device rectangle of a screen: its corner as Windows places it, its size in device pixels.
QRect DeviceRect(const QScreen *screen) {
    const QRect logical = screen->geometry();
    return {logical.topLeft(), (QSizeF(logical.size()) * screen->devicePixelRatio()).toSize()};
}

} // namespace

struct FrozenScreen::Private {
    // One screen's frozen picture, and the window that shows it.
    struct Shown {
        QPointer<QScreen> screen;
        QRect device;
        qreal ratio = 1;
        QImage frozen;
        QWidget *window = nullptr;
    };

    // The window over one screen: paints the frozen picture and the overlay, and passes the
    // pointer and the keys on in device pixels.
    class Cover : public QWidget {
    public:
        Cover(Private *owner, std::size_t index)
            : QWidget(nullptr,
                      Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
            , d(owner)
            , index_(index) {
            setAttribute(Qt::WA_OpaquePaintEvent);
            setAttribute(Qt::WA_NoSystemBackground);
            setCursor(Qt::CrossCursor);
            setMouseTracking(true);
        }

    protected:
        void paintEvent(QPaintEvent *) override {
            const Shown &shown = d->shown[index_];
            QPainter painter(this);
            QImage frozen = shown.frozen;
            frozen.setDevicePixelRatio(shown.ratio);
            painter.drawImage(QPoint(0, 0), frozen);
            if (!d->overlay.isNull() && d->overlayRect.intersects(shown.device)) {
                QImage overlay = d->overlay;
                overlay.setDevicePixelRatio(shown.ratio);
                painter.drawImage(QPointF(d->overlayRect.topLeft() - shown.device.topLeft()) /
                                      shown.ratio,
                                  overlay);
            }
        }
        void mouseMoveEvent(QMouseEvent *event) override {
            emit d->q->pointerMoved(devicePixel(event->position()));
        }
        void mousePressEvent(QMouseEvent *event) override {
            emit d->q->buttonPressed(event->button(), devicePixel(event->position()));
        }
        void keyPressEvent(QKeyEvent *event) override {
            switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
            case Qt::Key_Left:
            case Qt::Key_Up:
            case Qt::Key_Right:
            case Qt::Key_Down:
                emit d->q->keyPressed(Qt::Key(event->key()));
                break;
            default:
                break;
            }
        }

    private:
        QPoint devicePixel(QPointF logical) const {
            const Shown &shown = d->shown[index_];
            return shown.device.topLeft() + QPoint(int(std::floor(logical.x() * shown.ratio)),
                                                   int(std::floor(logical.y() * shown.ratio)));
        }

        Private *d;
        std::size_t index_;
    };

    explicit Private(FrozenScreen *owner)
        : q(owner) {}

    void closeWindows() {
        for (Shown &s : shown) {
            delete s.window;
        }
        shown.clear();
    }

    // The screen a device pixel is on; the first one off every screen.
    const Shown *shownAt(QPoint devicePixel) const {
        for (const Shown &s : shown) {
            if (s.device.contains(devicePixel)) {
                return &s;
            }
        }
        return shown.empty() ? nullptr : &shown.front();
    }

    // Repaints, on every screen, what `area` of the desktop covers.
    void update(const QRect &area) {
        for (const Shown &s : shown) {
            const QRect part = area.intersected(s.device);
            if (!part.isEmpty() && s.window) {
                const QPointF from = QPointF(part.topLeft() - s.device.topLeft()) / s.ratio;
                const QSizeF size = QSizeF(part.size()) / s.ratio;
                s.window->update(QRectF(from, size).toAlignedRect().adjusted(-1, -1, 1, 1));
            }
        }
    }

    FrozenScreen *q;
    std::vector<Shown> shown;
    QRect bounds;
    QImage overlay;
    QRect overlayRect;
    bool open = false;
};

FrozenScreen::FrozenScreen(QObject *parent)
    : QObject(parent)
    , d_(std::make_unique<Private>(this)) {}

FrozenScreen::~FrozenScreen() {
    d_->closeWindows();
}

bool FrozenScreen::open(QWidget *) {
    if (d_->open) {
        return true;
    }
    // Every screen is copied before any cover shows, so that none of them is in a copy.
    const QList<QScreen *> screens = QGuiApplication::screens();
    d_->bounds = QRect();
    for (QScreen *screen : screens) {
        QImage frozen = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_ARGB32);
        if (frozen.isNull()) {
            d_->shown.clear();
            return false;
        }
        frozen.setDevicePixelRatio(1);
        const QRect device(DeviceRect(screen).topLeft(), frozen.size());
        d_->shown.push_back({screen, device, screen->devicePixelRatio(), std::move(frozen)});
        d_->bounds |= device;
    }
    if (d_->shown.empty()) {
        return false;
    }
    const QPoint cursor = QCursor::pos();
    Private::Cover *grabber = nullptr;
    for (std::size_t i = 0; i < d_->shown.size(); ++i) {
        Private::Shown &s = d_->shown[i];
        auto *cover = new Private::Cover(d_.get(), i);
        s.window = cover;
        cover->setScreen(s.screen);
        cover->setGeometry(s.screen->geometry());
        if (!grabber || s.screen->geometry().contains(cursor)) {
            grabber = cover;
        }
    }
    for (const Private::Shown &s : d_->shown) {
        s.window->show();
    }
    grabber->raise();
    grabber->activateWindow();
    // Without both grabs (another program holds one) nothing could close the covers.
    QWindow *window = grabber->windowHandle();
    if (!window || !window->setKeyboardGrabEnabled(true) || !window->setMouseGrabEnabled(true)) {
        d_->closeWindows();
        return false;
    }
    grabber->grabMouse(Qt::CrossCursor);
    grabber->grabKeyboard();
    d_->open = true;
    return true;
}

void FrozenScreen::close() {
    if (!d_->open) {
        return;
    }
    d_->open = false;
    d_->overlay = QImage();
    d_->overlayRect = QRect();
    d_->closeWindows();
}

bool FrozenScreen::isOpen() const {
    return d_->open;
}

QRect FrozenScreen::bounds() const {
    return d_->bounds;
}

QPoint FrozenScreen::pointer() const {
    const QPoint logical = QCursor::pos();
    for (const Private::Shown &s : d_->shown) {
        const QRect geometry = s.screen ? s.screen->geometry() : QRect();
        if (geometry.contains(logical)) {
            const QPointF offset = QPointF(logical - geometry.topLeft()) * s.ratio;
            return s.device.topLeft() + offset.toPoint();
        }
    }
    return d_->bounds.center();
}

void FrozenScreen::setPointer(QPoint devicePixel) {
    const Private::Shown *s = d_->shownAt(devicePixel);
    if (!s || !s->screen) {
        return;
    }
    const QPointF offset = QPointF(devicePixel - s->device.topLeft()) / s->ratio;
    QCursor::setPos(s->screen, s->screen->geometry().topLeft() + offset.toPoint());
    emit pointerMoved(devicePixel);
}

QImage FrozenScreen::pixels(const QRect &area) const {
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Private::Shown &s : d_->shown) {
        const QRect part = area.intersected(s.device);
        if (!part.isEmpty()) {
            painter.drawImage(part.topLeft() - area.topLeft(), s.frozen,
                              part.translated(-s.device.topLeft()));
        }
    }
    return image;
}

void FrozenScreen::replacePixels(const QImage &image, QPoint topLeft) {
    const QRect area(topLeft, image.size());
    for (Private::Shown &s : d_->shown) {
        const QRect part = area.intersected(s.device);
        if (!part.isEmpty()) {
            QPainter painter(&s.frozen);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(part.topLeft() - s.device.topLeft(), image,
                              part.translated(-topLeft));
        }
    }
    d_->update(area);
}

QRect FrozenScreen::placeOf(QWidget *window) const {
    if (!window) {
        return {};
    }
    const QRect logical(window->mapToGlobal(QPoint(0, 0)), window->size());
    const QScreen *screen = window->screen();
    if (!screen) {
        return logical;
    }
    const qreal ratio = screen->devicePixelRatio();
    const QRect geometry = screen->geometry();
    const QPointF offset = QPointF(logical.topLeft() - geometry.topLeft()) * ratio;
    return {DeviceRect(screen).topLeft() + offset.toPoint(),
            (QSizeF(logical.size()) * ratio).toSize()};
}

void FrozenScreen::showOverlay(const QImage &image, QPoint topLeft) {
    const QRect before = d_->overlayRect;
    d_->overlay = image;
    d_->overlayRect = QRect(topLeft, image.size());
    d_->update(before);
    d_->update(d_->overlayRect);
}

} // namespace tintaro
