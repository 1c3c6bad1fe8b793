// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/PanelTextReader.h"

#include <QThread>
#include <system_error>
#include <utility>

namespace tintaro {

PanelTextReader::PanelTextReader(QString programDirectory)
    : programDirectory_(std::move(programDirectory)) {
    // Qt takes the first thread that asks for its thread data for the main thread, the one the
    // application object has to be made on and that runs the event loop. Reading a file makes
    // objects (QFile), so the reading thread, if it got there first, would take that place: then
    // QApplication warns that it "was not created in the main() thread", and timers and events
    // go astray. Asked here first, on the thread that will make the application object.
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
