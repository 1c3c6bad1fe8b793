// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tintaro {

namespace {

void Install(QCoreApplication &app, const QLocale &locale, const QString &name,
             const QString &directory) {
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), directory)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

void InstallTranslations(QCoreApplication &app, const QLocale &locale) {
    // qtbase holds every text the widgets use; the "qt" catalogue would load the other modules'
    // translations as well, which nothing here shows.
    Install(app, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Built into the program, so it is found wherever the program runs from.
    Install(app, locale, QStringLiteral("tintaro"), QStringLiteral(":/i18n"));
}

} // namespace tintaro
