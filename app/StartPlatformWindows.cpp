// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/StartPlatform.h"

#include <cstdint>
#include <io.h>
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

namespace tintaro {

namespace {

// The stream's Windows handle; INVALID_HANDLE_VALUE for one that leads nowhere, which the C
// runtime of a GUI program gives as -2 for the descriptor or for its handle.
HANDLE StreamHandle(std::FILE *stream) {
    const int descriptor = _fileno(stream);
    const intptr_t handle = descriptor < 0 ? -1 : _get_osfhandle(descriptor);
    return handle < 0 || handle == 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(handle);
}

// Tintaro.exe is a GUI program, so that starting it from Explorer or the Start menu opens no
// console window; it then has no console of its own either. Its answers go to the console of the
// program that started it, a Command Prompt or PowerShell, attached to only once there is
// something to say. Streams that the caller redirected to a file or a pipe keep it.
void AttachToStartingConsole() {
    static bool tried = false;
    if (tried) {
        return;
    }
    tried = true;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return;
    }
    for (std::FILE *stream : {stdout, stderr}) {
        if (StreamHandle(stream) == INVALID_HANDLE_VALUE) {
            // The standard streams of a GUI program that was not redirected lead nowhere.
            [[maybe_unused]] std::FILE *reopened = std::freopen("CONOUT$", "w", stream);
        }
    }
}

} // namespace

// The command line as Windows keeps it, in UTF-16: argv holds it in the ANSI code page, which
// loses every character outside it (a Japanese folder name on a Western system).
QStringList RawArguments(int, char **) {
    int count = 0;
    wchar_t **words = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    if (words) {
        arguments.reserve(count);
        for (int i = 0; i < count; ++i) {
            arguments << QString::fromWCharArray(words[i]);
        }
        LocalFree(words);
    }
    return arguments;
}

bool NeedsDisplayServer() {
    return false;
}

QString QtOptionsInHelp() {
    return QStringLiteral("-style NAME, -platform NAME");
}

void PrepareStandardStreams() {
    AttachToStartingConsole();
}

// A console shows UTF-16 whatever its code page; a file or a pipe gets UTF-8, as PowerShell,
// Python and most Windows tools read it.
void WriteStandardStream(std::FILE *stream, const QString &text) {
    if (text.isEmpty()) {
        return;
    }
    AttachToStartingConsole();
    std::fflush(stream);
    const HANDLE handle = StreamHandle(stream);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()),
                      &written, nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// A console would read the bytes in its own code page (932 on a Japanese system), so there the
// text goes as UTF-16, as WriteStandardStream() writes it; a file or a pipe takes the UTF-8 as it
// is, without a look at the console for each answer.
void WriteStandardBytes(std::FILE *stream, QByteArrayView utf8) {
    static const bool toConsole[2] = {
        [] {
            DWORD mode = 0;
            return GetConsoleMode(StreamHandle(stdout), &mode) != 0;
        }(),
        [] {
            DWORD mode = 0;
            return GetConsoleMode(StreamHandle(stderr), &mode) != 0;
        }(),
    };
    const bool console = stream == stdout ? toConsole[0] : stream == stderr && toConsole[1];
    if (console) {
        WriteStandardStream(stream, QString::fromUtf8(utf8));
        return;
    }
    std::fwrite(utf8.data(), 1, size_t(utf8.size()), stream);
}

} // namespace tintaro
