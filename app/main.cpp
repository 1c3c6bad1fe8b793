// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/ColorCheck.h"
#include "app/CommandLine.h"
#include "app/FontPreload.h"
#include "app/PlatformStartGuard.h"
#include "app/ProgramFolder.h"
#include "app/StartPlatform.h"
#include "app/Translations.h"
#include "textpanel/PanelTextReader.h"
#include "window/AccessibleFactories.h"
#include "window/Form1.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <cstdio>
#include <optional>

int main(int argc, char *argv[]) {
    tintaro::NameApplication();
    const QStringList rawArguments = tintaro::RawArguments(argc, argv);
    const bool asksForHelp = tintaro::AsksForHelpOrVersion(rawArguments);
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Colours checked on standard output: no window, so no display or session bus either.
    if (!asksForHelp && tintaro::AsksForCheck(rawArguments)) {
        QCoreApplication app(argc, argv);
        tintaro::InstallTranslations(app);
        tintaro::PrepareStandardStreams();
        return tintaro::RunCheck(rawArguments, stdin, stdout, stderr);
    }
    // Answered without Qt's window system, which without a display would abort and suggest
    // reinstalling; a bad command line too, so that its answer does not depend on the display.
    // Windows always has its desktop.
    if (asksForHelp || tintaro::RefusesCommandLine(rawArguments) ||
        (tintaro::NeedsDisplayServer() && tintaro::LacksDisplay(rawArguments, environment))) {
        QCoreApplication app(argc, argv);
        tintaro::InstallTranslations(app);
        return tintaro::Deliver(tintaro::AnswerWithoutWindow(rawArguments));
    }
    const std::optional<QByteArray> droppedScaleFactor = tintaro::DropUnusableScaleFactor();

    // Begun before the application object, whose building they overlap: the font system's set-up
    // and text.txt, which the window would otherwise wait for one after the other.
    tintaro::FontPreload fonts;
    std::optional<tintaro::PanelTextReader> panelText;
    if (const QString folder = tintaro::EarlyProgramFolder(); !folder.isEmpty()) {
        panelText.emplace(folder);
    }

    std::optional<tintaro::PlatformStartGuard> guard(
        std::in_place, tintaro::NamedDisplay(rawArguments, environment));
    QApplication app(argc, argv);
    guard.reset();
    // At once: ending the application object (the bad-arguments answer below, or an exception)
    // frees fontconfig's configuration, which the thread may still be using.
    fonts.finish();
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
    tintaro::Form1 form(panelText ? &*panelText : nullptr);
    form.show();
    return app.exec();
}
