// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/FrozenScreenPicker.h"
#include "picker/PortalColorPicker.h"
#include "picker/ScreenColorPicker.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QWidget>

namespace tintaro {

// On Linux a pick goes to the desktop's picker through the XDG portal first, and to Tintaro's own
// where the portal fails and the screen can be read (X11).

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");

QDBusMessage BusCall(const QString &method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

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

PortalColorPicker *ScreenColorPicker::portal() {
    if (!portal_) {
        portal_ = new PortalColorPicker(QDBusConnection::sessionBus(), this);
        connect(portal_, &PortalColorPicker::aboutToPick, this,
                &ScreenColorPicker::onPortalAboutToPick);
        connect(portal_, &PortalColorPicker::picked, this, [this](const QColor &color) {
            endTrueColors();
            emit picked(color);
        });
        connect(portal_, &PortalColorPicker::nothingPicked, this,
                &ScreenColorPicker::endTrueColors);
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

// The portal reads the screen itself, at a moment this program does not learn, so the window
// shows its true colours for as long as the portal's picker is open.
void ScreenColorPicker::onPortalAboutToPick() {
    if (trueColors_ && !trueColorsOn_) {
        trueColorsOn_ = trueColors_(true);
    }
}

void ScreenColorPicker::onPortalFailed() {
    endTrueColors();
    if (ownPickerPossible_) {
        pickOwn();
    } else {
        setAvailable(false);
    }
}

// Each question answered later: is the portal running, and then does it pick (a Screenshot
// interface of version 2 or later); if it is not running, can the bus start it. A look that is
// under way is not asked again.
void ScreenColorPicker::checkAvailability() {
    if (ownPickerPossible_ || checking_) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        setAvailable(false);
        return;
    }
    checking_ = true;
    const auto ask = [this, bus](const QDBusMessage &question, auto answer) {
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(question), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [answer](QDBusPendingCallWatcher *w) {
                    w->deleteLater();
                    answer(*w);
                });
    };
    const auto settle = [this](bool available) {
        checking_ = false;
        setAvailable(available);
    };
    QDBusMessage running = BusCall(QStringLiteral("NameHasOwner"));
    running << PortalService;
    ask(running, [ask, settle](const QDBusPendingReply<bool> &owned) {
        if (owned.isValid() && owned.value()) {
            ask(PortalColorPicker::versionQuestion(),
                [settle](const QDBusPendingReply<QDBusVariant> &version) {
                    settle(version.isValid() &&
                           PortalColorPicker::canPick(version.value().variant()));
                });
        } else {
            ask(BusCall(QStringLiteral("ListActivatableNames")),
                [settle](const QDBusPendingReply<QStringList> &names) {
                    settle(names.isValid() && names.value().contains(PortalService));
                });
        }
    });
}

} // namespace tintaro
