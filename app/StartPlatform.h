// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdio>

namespace tintaro {

// How start-up meets the platform (StartPlatformLinux.cpp on Linux, StartPlatformWindows.cpp on
// Windows).

// The command line as the program received it, before Qt takes its own options out.
QStringList RawArguments(int argc, char **argv);

// Whether Qt's window system needs a display server named in the environment (X11 or Wayland),
// without which it would abort; on Windows the desktop is always there.
bool NeedsDisplayServer();

// Some of Qt's own command-line options, as --help names them: -display is X11's.
QString QtOptionsInHelp();

// Makes stdout and stderr lead where the user can read them, for what writes to them directly
// (tintaro --check); WriteStandardStream() does it itself.
void PrepareStandardStreams();

// Writes text to stdout or stderr in the form the platform reads there.
void WriteStandardStream(std::FILE *stream, const QString &text);

// The same for text already in UTF-8, written as it comes where it is read as such (tintaro
// --check's answers, which may be many).
void WriteStandardBytes(std::FILE *stream, QByteArrayView utf8);

} // namespace tintaro
