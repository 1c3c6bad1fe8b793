// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/StartPlatform.h"

namespace tintaro {

QStringList RawArguments(int argc, char **argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

bool NeedsDisplayServer() {
    return true;
}

QString QtOptionsInHelp() {
    return QStringLiteral("-style NAME, -platform NAME, -display DISPLAY");
}

void PrepareStandardStreams() {}

void WriteStandardStream(std::FILE *stream, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace tintaro
