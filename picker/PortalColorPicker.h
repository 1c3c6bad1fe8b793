// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

class QVariant;
class QDBusPendingCallWatcher;

namespace tintaro {

// The desktop's own colour picker, org.freedesktop.portal.Screenshot.PickColor, the one way to
// read the screen on Wayland. Everything is asynchronous: the window keeps working while the
// portal starts, asks the user and answers.
class PortalColorPicker : public QObject {
    Q_OBJECT

public:
    explicit PortalColorPicker(const QDBusConnection &bus, QObject *parent = nullptr);

    // parentWindow as the portal takes it: "x11:<hex id>", or "" where there is no handle.
    // Ignored while the portal has not yet taken the last request. Once it has, a new request
    // means the user is back in the window, so the one left open is closed and this one starts
    // afresh: a portal that never sends its answer cannot hold the picker for good. Returns
    // whether the request was taken.
    bool pick(const QString &parentWindow);
    bool isWaitingForPortal() const { return state_ == State::Calling; }

    // The question for the portal's Screenshot version, and whether a version it gives has
    // PickColor.
    static QDBusMessage versionQuestion();
    static bool canPick(const QVariant &version);

    // How long the portal may take to take a request (it may have to start first). The user's
    // own time with the picker, after that, is not bounded.
    static constexpr int CallTimeoutMs = 10000;

signals:
    // The portal is about to be asked to pick: from now until the outcome it may read the screen.
    void aboutToPick();
    void picked(const QColor &color);
    // The user cancelled, the answer made no sense, or the portal never took the request.
    void nothingPicked();
    // No portal, no Screenshot interface of version 2 or later, an error reply, or a portal
    // that says it cannot pick: the caller may pick on its own.
    void failed();

private slots:
    // A slot by name: QDBusConnection::connect takes no member pointer. The message form, so that
    // a Response of the wrong signature still ends the request instead of never arriving.
    void onResponse(const QDBusMessage &message);

private:
    enum class State { Idle, Calling, Waiting };

    void callPickColor(const QString &parentWindow);
    void onVersionReply(QDBusPendingCallWatcher *watcher, const QString &parentWindow);
    void onPickColorReply(QDBusPendingCallWatcher *watcher);
    // Whether a reply belongs to the pick under way: an ended or superseded pick's does not.
    bool isCurrent(QDBusPendingCallWatcher *watcher) const;
    void listenOn(const QString &requestPath);
    void stopListening();
    void closeOpenRequest();
    void endWith(void (PortalColorPicker::*outcome)());
    // A timeout is the portal never answering, not the portal refusing.
    void endWithError(const QDBusError &error);

    QDBusConnection bus_;
    State state_ = State::Idle;
    // 0 until the portal said it; the interface's version does not change while it runs.
    uint version_ = 0;
    quint64 requestCount_ = 0;
    // Counts every start and end of a pick; the calls of a pick carry its number.
    quint64 pickNumber_ = 0;
    QString requestPath_;
};

} // namespace tintaro
