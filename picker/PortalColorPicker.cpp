// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/PortalColorPicker.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantMap>
#include <cmath>
#include <optional>

namespace tintaro {

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The pick a call was made for.
const char PickProperty[] = "tintaroPick";

// The interface version that brought PickColor.
constexpr uint PickColorVersion = 2;

// Where the portal will put a request with this token: the caller's unique name without its
// colon and with its dots as underscores. Listening there before the call leaves no gap in which
// a quick answer could be missed.
QString RequestPath(const QDBusConnection &bus, const QString &token) {
    QString sender = bus.baseService();
    sender.remove(0, 1).replace(u'.', u'_');
    return PortalPath + QStringLiteral("/request/") + sender + u'/' + token;
}

// A colour as the portal gives it, three doubles 0..1 in a structure; anything else is none.
std::optional<QColor> ReadColor(const QVariant &value) {
    if (value.metaType() != QMetaType::fromType<QDBusArgument>()) {
        return std::nullopt;
    }
    const auto argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)")) {
        return std::nullopt;
    }
    double channels[3];
    argument.beginStructure();
    argument >> channels[0] >> channels[1] >> channels[2];
    argument.endStructure();
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        // Written so that NaN fails too.
        if (!(channels[i] >= 0.0 && channels[i] <= 1.0)) {
            return std::nullopt;
        }
        rgb[i] = static_cast<int>(std::lround(channels[i] * 255.0));
    }
    return QColor(rgb[0], rgb[1], rgb[2]);
}

} // namespace

QDBusMessage PortalColorPicker::versionQuestion() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << ScreenshotInterface << QStringLiteral("version");
    return get;
}

bool PortalColorPicker::canPick(const QVariant &version) {
    return version.metaType() == QMetaType::fromType<uint>() &&
           version.toUInt() >= PickColorVersion;
}

PortalColorPicker::PortalColorPicker(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , bus_(bus) {}

bool PortalColorPicker::pick(const QString &parentWindow) {
    if (state_ == State::Calling) {
        return false;
    }
    if (state_ == State::Waiting) {
        closeOpenRequest();
    }
    if (!bus_.isConnected()) {
        endWith(&PortalColorPicker::failed);
        return true;
    }
    state_ = State::Calling;
    ++pickNumber_;
    if (version_ >= PickColorVersion) {
        callPickColor(parentWindow);
        return true;
    }
    auto *watcher =
        new QDBusPendingCallWatcher(bus_.asyncCall(versionQuestion(), CallTimeoutMs), this);
    watcher->setProperty(PickProperty, pickNumber_);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, parentWindow](QDBusPendingCallWatcher *w) { onVersionReply(w, parentWindow); });
    return true;
}

void PortalColorPicker::onVersionReply(QDBusPendingCallWatcher *watcher,
                                       const QString &parentWindow) {
    watcher->deleteLater();
    if (!isCurrent(watcher)) {
        return;
    }
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    if (reply.isError()) {
        endWithError(reply.error());
        return;
    }
    const QVariant version = reply.value().variant();
    if (!canPick(version)) {
        endWith(&PortalColorPicker::failed);
        return;
    }
    version_ = version.toUInt();
    callPickColor(parentWindow);
}

void PortalColorPicker::callPickColor(const QString &parentWindow) {
    // Unique within this connection, so an old request's late answer never passes for this one.
    const QString token = QStringLiteral("tintaro%1").arg(++requestCount_);
    listenOn(RequestPath(bus_, token));
    emit aboutToPick();

    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, PortalPath, ScreenshotInterface, QStringLiteral("PickColor"));
    call << parentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, CallTimeoutMs), this);
    watcher->setProperty(PickProperty, pickNumber_);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            &PortalColorPicker::onPickColorReply);
}

bool PortalColorPicker::isCurrent(QDBusPendingCallWatcher *watcher) const {
    return state_ == State::Calling && watcher->property(PickProperty).toULongLong() == pickNumber_;
}

// The portal may send the Response before this reply (that is why the client listens first); the
// pick has ended then, and its reply changes nothing.
void PortalColorPicker::onPickColorReply(QDBusPendingCallWatcher *watcher) {
    watcher->deleteLater();
    if (!isCurrent(watcher)) {
        return;
    }
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        endWithError(reply.error());
        return;
    }
    // Portals older than handle_token choose a path of their own.
    const QString path = reply.value().path();
    if (path != requestPath_) {
        listenOn(path);
    }
    state_ = State::Waiting;
}

void PortalColorPicker::onResponse(const QDBusMessage &message) {
    if (state_ == State::Idle || message.path() != requestPath_) {
        return;
    }
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 2 || arguments[0].metaType() != QMetaType::fromType<uint>() ||
        arguments[1].metaType() != QMetaType::fromType<QDBusArgument>() ||
        arguments[1].value<QDBusArgument>().currentSignature() != QLatin1String("a{sv}")) {
        endWith(&PortalColorPicker::nothingPicked);
        return;
    }
    switch (arguments[0].toUInt()) {
    case 0:
        if (const auto color =
                ReadColor(qdbus_cast<QVariantMap>(arguments[1]).value(QStringLiteral("color")))) {
            stopListening();
            state_ = State::Idle;
            ++pickNumber_;
            emit picked(*color);
            return;
        }
        break;
    case 2:
        endWith(&PortalColorPicker::failed);
        return;
    default:
        break;
    }
    endWith(&PortalColorPicker::nothingPicked);
}

void PortalColorPicker::listenOn(const QString &requestPath) {
    stopListening();
    requestPath_ = requestPath;
    bus_.connect(PortalService, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                 SLOT(onResponse(QDBusMessage)));
}

void PortalColorPicker::stopListening() {
    if (!requestPath_.isEmpty()) {
        bus_.disconnect(PortalService, requestPath_, RequestInterface, QStringLiteral("Response"),
                        this, SLOT(onResponse(QDBusMessage)));
        requestPath_.clear();
    }
}

void PortalColorPicker::closeOpenRequest() {
    const QString path = requestPath_;
    stopListening();
    // No answer is awaited: a portal that never answered will not answer this either.
    bus_.send(QDBusMessage::createMethodCall(PortalService, path, RequestInterface,
                                             QStringLiteral("Close")));
    state_ = State::Idle;
    ++pickNumber_;
}

void PortalColorPicker::endWith(void (PortalColorPicker::*outcome)()) {
    stopListening();
    state_ = State::Idle;
    ++pickNumber_;
    emit(this->*outcome)();
}

void PortalColorPicker::endWithError(const QDBusError &error) {
    const bool noAnswer =
        error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout;
    endWith(noAnswer ? &PortalColorPicker::nothingPicked : &PortalColorPicker::failed);
}

} // namespace tintaro
