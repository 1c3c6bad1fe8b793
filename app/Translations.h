// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>

class QCoreApplication;

namespace tintaro {

// Qt's own texts (context menus, scroll bar entries) and the program's additions in the user's
// language, where a translation for it exists; English otherwise. The design's own captions are
// not translated.
void InstallTranslations(QCoreApplication &app, const QLocale &locale = QLocale());

} // namespace tintaro
