// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// The program starts reading text.txt before it builds its application object. The reading thread
// makes Qt objects of its own, and Qt takes the first thread that makes one for the main thread;
// were that the reading thread, Qt would warn that the application object was not built on the
// main thread, and would move its plugins' objects to a thread that has ended. This runs in a
// process of its own, since it needs one with no application object yet.

#include "textpanel/PanelTextReader.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace {

int warnings = 0;

void CountWarnings(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++warnings;
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// Whether this process has the file open.
bool HasOpen(const QByteArray &path) {
    DIR *fds = ::opendir("/proc/self/fd");
    if (!fds) {
        return false;
    }
    bool found = false;
    while (const dirent *entry = ::readdir(fds)) {
        char target[4096];
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
        found = found || (length == path.size() && path == QByteArrayView(target, length));
    }
    ::closedir(fds);
    return found;
}

int ThreadCount() {
    DIR *tasks = ::opendir("/proc/self/task");
    int count = 0;
    while (tasks && ::readdir(tasks)) {
        ++count;
    }
    if (tasks) {
        ::closedir(tasks);
    }
    return count - 2; // less . and ..
}

} // namespace

int main(int argc, char *argv[]) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // Never the real user folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath("config")));
    // Written without a QFile, which would make this thread Qt's main thread itself.
    std::FILE *text = std::fopen(QFile::encodeName(folder.filePath("text.txt")).constData(), "wb");
    // A megabyte of Shift-JIS takes the thread milliseconds to decode.
    const QByteArray line("\x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x65\x83\x4C\x83\x58\x83\x67\r\n");
    const QByteArray contents = line.repeated(tintaro::TextPanelReadLimit / line.size());
    const QString expected =
        QStringLiteral("日本語のテキスト\r\n").repeated(contents.size() / line.size());
    if (!text ||
        std::fwrite(contents.constData(), 1, contents.size(), text) !=
            std::size_t(contents.size()) ||
        std::fclose(text) != 0) {
        std::fprintf(stderr, "cannot write text.txt\n");
        return 1;
    }

    tintaro::PanelTextReader reader(folder.path());
    // The application object is built while the thread decodes, after its QFile is done with:
    // once the file has been open and is closed again, or else once the thread has ended.
    const QByteArray textPath = QFile::encodeName(folder.filePath("text.txt"));
    bool seenOpen = false;
    QElapsedTimer waited;
    waited.start();
    while (!waited.hasExpired(10000)) {
        const bool open = HasOpen(textPath);
        if ((seenOpen && !open) || ThreadCount() < 2) {
            break;
        }
        seenOpen = seenOpen || open;
    }

    qInstallMessageHandler(CountWarnings);
    QCoreApplication app(argc, argv);
    const tintaro::PanelText panel = reader.take(folder.path());
    if (panel.text != expected) {
        std::fprintf(stderr, "read %lld characters, not the file's\n",
                     qlonglong(panel.text.size()));
        return 1;
    }
    // Were the reading thread Qt's main thread, the application's event loop would be that
    // thread's, which has none.
    if (warnings > 0 || QCoreApplication::eventDispatcher() == nullptr ||
        QCoreApplication::eventDispatcher() != QThread::currentThread()->eventDispatcher()) {
        std::fprintf(stderr, "the application object is not on Qt's main thread\n");
        return 1;
    }
    return 0;
}
