// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace tintaro {

// Held while the application object starts Qt's window system. Qt ends a failed connection to a
// display that is named but does not answer with qFatal: an abort (exit status 134) after several
// lines that tell the user to reinstall. Meanwhile the guard holds back Qt's messages and turns
// that end into one line that names the display, with exit status 1; once the window system is up
// it passes on what it held back.
class PlatformStartGuard {
public:
    explicit PlatformStartGuard(const QString &namedDisplay);
    ~PlatformStartGuard();

    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;
};

} // namespace tintaro
