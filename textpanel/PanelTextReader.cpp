// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/PanelTextReader.h"

#include <QThread>
#include <system_error>
#include <utility>

namespace tintaro {

PanelTextReader::PanelTextReader(QString programDirectory)
    : programDirectory_(std::move(programDirectory)) {
    // Qt takes the first thread that needs its bookkeeping (the reading makes a QFile) for the
    // program's main thread. Asked here, before the reading thread exists, that is this one, and
    // the application object built on it later is built on Qt's main thread.
    QThread::currentThread();
    try {
        reading_ = std::async(std::launch::async,
                              [directory = programDirectory_] { return ReadPanelText(directory); });
    } catch (const std::system_error &) {
        // No thread to be had: take() reads the file instead, as the window always did.
    }
}

PanelTextReader::~PanelTextReader() {
    if (reading_.valid()) {
        reading_.wait();
    }
}

PanelText PanelTextReader::take(const QString &programDirectory) {
    if (!reading_.valid()) {
        return ReadPanelText(programDirectory);
    }
    // get() both waits for the thread and hands its result over, so nothing is shared meanwhile.
    PanelText early = reading_.get();
    if (programDirectory != programDirectory_) {
        // The folder was worked out before Qt could say where the program is, and differs from
        // Qt's answer: Qt's is the one the window has always used.
        return ReadPanelText(programDirectory);
    }
    return early;
}

} // namespace tintaro
