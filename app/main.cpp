// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/ColorCheck.h"
#include "window/AccessibleFactories.h"
#include "window/CommandLine.h"
#include "window/Form1.h"
#include "window/Translations.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <cstdio>

int main(int argc, char *argv[]) {
    tintaro::NameApplication();
    const QStringList rawArguments = tintaro::RawArguments(argc, argv);
    const bool asksForHelp = tintaro::AsksForHelpOrVersion(rawArguments);
    // Colours checked on standard output: no window, so no display or session bus either.
    if (!asksForHelp && tintaro::AsksForCheck(rawArguments)) {
        QCoreApplication app(argc, argv);
        tintaro::InstallTranslations(app);
        return tintaro::RunCheck(rawArguments, stdin, stdout, stderr);
    }
    // Answered without Qt's window system, which without a display would abort and suggest
    // reinstalling.
    if (asksForHelp ||
        tintaro::LacksDisplay(rawArguments, QProcessEnvironment::systemEnvironment())) {
        QCoreApplication app(argc, argv);
        tintaro::InstallTranslations(app);
        return tintaro::Deliver(tintaro::AnswerWithoutWindow(rawArguments));
    }
    const std::optional<QByteArray> droppedScaleFactor = tintaro::DropUnusableScaleFactor();

    QApplication app(argc, argv);
    // A Wayland compositor matches the window to the desktop entry, and so to its icon and name,
    // by this id.
    QGuiApplication::setDesktopFileName(QStringLiteral(TINTARO_APP_ID));
    tintaro::InstallTranslations(app);
    tintaro::InstallAccessibleFactories();
    if (droppedScaleFactor) {
        tintaro::Deliver({0, {}, tintaro::IgnoredScaleFactorWarning(*droppedScaleFactor)});
    }
    if (const auto answer = tintaro::AnswerBadArguments(QCoreApplication::arguments())) {
        return tintaro::Deliver(*answer);
    }
    tintaro::Form1 form;
    form.show();
    return app.exec();
}
