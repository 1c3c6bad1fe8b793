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

// Terminals and files take UTF-8 as it is.
void WriteStandardBytes(std::FILE *stream, QByteArrayView utf8) {
    std::fwrite(utf8.data(), 1, static_cast<std::size_t>(utf8.size()), stream);
}

} // namespace tintaro
