// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/PanelTextReader.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <future>
#include <thread>

namespace {

bool wrongMainThread = false;

} // namespace

// The program starts reading text.txt before it makes its application object, which then comes
// while the reading thread may still be at work. Qt takes the first thread that makes one of its
// objects for the main thread; the reading thread makes a QFile, and must not be taken for it. A
// second thread that makes a QFile as soon as the reader has started, and lives on while the
// application object is made, stands in for the reading thread at its worst timing. A plain
// main, since a test framework would make its application object first; nothing of Qt is asked
// before the reader starts, as in the program.
int main(int argc, char *argv[]) {
    const QString nowhere = QStringLiteral("/nonexistent-tintaro-test");
    tintaro::PanelTextReader reader(nowhere);

    std::promise<void> made;
    std::promise<void> done;
    std::thread worker([&made, doneFuture = done.get_future()]() mutable {
        QFile file;
        made.set_value();
        doneFuture.wait();
    });
    made.get_future().wait();

    // Qt says so when it has taken another thread for the main one.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        if (message.contains(QLatin1String("main() thread"))) {
            wrongMainThread = true;
        }
        std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    int status = 0;
    {
        QCoreApplication app(argc, argv);
        reader.take(nowhere);
        if (wrongMainThread) {
            std::fputs("FAIL: Qt took another thread for the main thread\n", stderr);
            status = 1;
        }
    }
    done.set_value();
    worker.join();
    if (status == 0) {
        std::puts("PASS: the application object is made on the main thread");
    }
    return status;
}
