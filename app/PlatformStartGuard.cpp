// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/PlatformStartGuard.h"

#include "app/CommandLine.h"
#include "app/Translations.h"

#include <QCoreApplication>
#include <QList>
#include <cstdlib>
#include <utility>

namespace tintaro {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A message handler is a plain function, so what it needs lives here; there is one guard at a
// time, on the main thread.
QtMessageHandler previousHandler = nullptr;
QString guardedDisplay;
QList<HeldMessage> held;

void HoldOrEnd(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type != QtFatalMsg) {
        held.append({type, QByteArray(context.category), text});
        return;
    }
    // The application object exists by now, so its translations can still be had.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        InstallTranslations(*app);
    }
    Deliver(UnreachableDisplayAnswer(guardedDisplay));
    // Not exit(): the application object is half made, and its destructors would run on it.
    std::_Exit(ExitNoDisplay);
}

} // namespace

PlatformStartGuard::PlatformStartGuard(const QString &namedDisplay) {
    guardedDisplay = namedDisplay;
    held.clear();
    previousHandler = qInstallMessageHandler(HoldOrEnd);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previousHandler);
    const QList<HeldMessage> messages = std::exchange(held, {});
    for (const HeldMessage &m : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

} // namespace tintaro
