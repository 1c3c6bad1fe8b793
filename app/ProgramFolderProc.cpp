// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/ProgramFolder.h"

#include <QFileInfo>

namespace tintaro {

// Qt finds the executable through the same link and resolves it the same way.
QString EarlyProgramFolder() {
    const QFileInfo link(QStringLiteral("/proc/self/exe"));
    if (!link.isSymLink()) {
        return {};
    }
    const QString executable = link.canonicalFilePath();
    return executable.isEmpty() ? QString() : QFileInfo(executable).path();
}

} // namespace tintaro
