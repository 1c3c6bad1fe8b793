// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "textpanel/TextPanel.h"

#include <QString>
#include <future>

namespace tintaro {

// text.txt read and decoded on a thread of its own, so that the program can start it before the
// application object is built (a megabyte of Shift-JIS takes about as long as that) and the window
// takes it where it loads its panel. What the panel shows, and when, is the same as reading it
// there.
class PanelTextReader {
public:
    // Starts ReadPanelText(programDirectory) on a thread; if no thread can be started, take() reads
    // the file itself.
    explicit PanelTextReader(QString programDirectory);
    // Waits for the thread.
    ~PanelTextReader();
    PanelTextReader(const PanelTextReader &) = delete;
    PanelTextReader &operator=(const PanelTextReader &) = delete;

    // What ReadPanelText(programDirectory) gives: the early reading when it was started for the
    // same folder and not taken before, else a reading made now. Waits for the thread.
    PanelText take(const QString &programDirectory);

private:
    QString programDirectory_;
    std::future<PanelText> reading_;
};

} // namespace tintaro
