// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/ScreenColorPicker.h"

#include "picker/FrozenScreenPicker.h"
#include "picker/PortalColorPicker.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QGuiApplication>
#include <QWidget>

namespace tintaro {

namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The portal wants the window as "x11:" and its id in hexadecimal; Qt gives no handle that a
// portal takes on Wayland, and an empty string says so.
QString PortalParent(QWidget *window) {
    if (window && QGuiApplication::platformName() == QLatin1String("xcb")) {
        return QStringLiteral("x11:%1").arg(static_cast<qulonglong>(window->winId()), 0, 16);
    }
    return {};
}

} // namespace

ScreenColorPicker::ScreenColorPicker(QWidget *window)
    : ScreenColorPicker(window, OnWayland() ? Fallback::None : Fallback::OwnPicker) {}

ScreenColorPicker::ScreenColorPicker(QWidget *window, Fallback fallback)
    : QObject(window)
    , window_(window)
    , ownPickerPossible_(fallback == Fallback::OwnPicker) {}

ScreenColorPicker::~ScreenColorPicker() = default;

QString ScreenColorPicker::unavailableReason() {
    return tr("The desktop offers no colour picker");
}

PortalColorPicker *ScreenColorPicker::portal() {
    if (!portal_) {
        portal_ = new PortalColorPicker(QDBusConnection::sessionBus(), this);
        connect(portal_, &PortalColorPicker::picked, this, &ScreenColorPicker::picked);
        connect(portal_, &PortalColorPicker::failed, this, &ScreenColorPicker::onPortalFailed);
    }
    return portal_;
}

bool ScreenColorPicker::pick() {
    if (!available_ || (own_ && own_->isOpen())) {
        return false;
    }
    return portal()->pick(PortalParent(window_));
}

void ScreenColorPicker::onPortalFailed() {
    if (ownPickerPossible_) {
        pickOwn();
    } else {
        setAvailable(false);
    }
}

void ScreenColorPicker::pickOwn() {
    if (!own_) {
        own_ = new FrozenScreenPicker(this);
        connect(own_, &FrozenScreenPicker::picked, this, &ScreenColorPicker::picked);
        // The overlays held the keyboard; the window takes it back whatever the outcome.
        const auto giveKeyboardBack = [this] {
            if (window_ && !window_->isActiveWindow()) {
                window_->activateWindow();
            }
        };
        connect(own_, &FrozenScreenPicker::picked, this, giveKeyboardBack);
        connect(own_, &FrozenScreenPicker::cancelled, this, giveKeyboardBack);
    }
    own_->start();
}

void ScreenColorPicker::checkAvailability() {
    if (ownPickerPossible_ || !available_) {
        return;
    }
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    const QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus) {
        setAvailable(false);
        return;
    }
    if (bus->isServiceRegistered(service).value()) {
        return;
    }
    const QDBusReply<QStringList> activatable = bus->activatableServiceNames();
    setAvailable(activatable.isValid() && activatable.value().contains(service));
}

void ScreenColorPicker::setAvailable(bool available) {
    if (available != available_) {
        available_ = available;
        emit availabilityChanged(available);
    }
}

} // namespace tintaro
