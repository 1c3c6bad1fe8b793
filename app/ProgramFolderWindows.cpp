// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/ProgramFolder.h"

#include <QFileInfo>
#include <string>
#include <windows.h>

namespace tintaro {

// The module's own path, as Qt takes it for applicationDirPath(): canonical, then its folder.
// Paths longer than MAX_PATH come back cut, with the buffer full; the buffer grows up to the
// longest path Windows has.
QString EarlyProgramFolder() {
    constexpr DWORD LongestPath = 32768;
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        if (path.size() >= LongestPath) {
            return {};
        }
        path.resize(2 * path.size());
    }
    const QString file = QFileInfo(QString::fromStdWString(path)).canonicalFilePath();
    return file.isEmpty() ? QString() : QFileInfo(file).path();
}

} // namespace tintaro
