// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"

#include "app/ColorCheck.h"
#include "app/StartPlatform.h"
#include "textpanel/TextFile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace tintaro {

namespace {

// At 0.1 the window is 53 x 22 pixels, still a window to find and close. At 10 it is 5310 pixels
// wide, and 21240 where Qt multiplies in a desktop's own factor of 4 (Xft.dpi 384): still within
// X11's 32767-pixel limit. Past either end Qt shows nothing, or fails to make the window at all.
constexpr double SmallestScaleFactor = 0.1;
constexpr double LargestScaleFactor = 10;

// Qt's own options, as QGuiApplication, QApplication and the xcb platform of Qt 6.4 take them out
// of the command line. Without a display the window system never starts, so they are still there
// when the command line is checked, and must pass as they do with a display.
constexpr char16_t QtOptionsWithValue[] =
    u"platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon qwindowtitle "
    u"session style stylesheet qmljsdebugger display name visual geometry title icon";
constexpr char16_t QtFlags[] = u"reverse testability widgetcount nograb dograb";

// Whether the parser is to know Qt's own options: only for a command line that Qt has not read.
enum class QtOptions { TakenOut, StillThere };

// One parser for the pass before the application object and the one after it, so that --help
// lists exactly what the second pass accepts. Qt's addHelpOption() is not used: its --help-all
// would list only the options of the application object at hand, which before the window system
// starts are not Qt's widget and platform options.
struct Parser {
    explicit Parser(QtOptions qtOptions = QtOptions::TakenOut) {
        // Qt's own options are single-dash words (-style, -platformtheme, -reverse); read as runs
        // of one-letter options they would spell -h or -v.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QCoreApplication::translate(
                "tintaro::CommandLine",
                "Chooses a web page's background and text colours and writes the HTML body tag "
                "that sets them.\n"
                "The text panel shows text.txt from beside the program, or else from %1.\n"
                "Qt's own options also work, among them %2.")
                .arg(UserTextFolderInHelp(), QtOptionsInHelp()));
        parser.addOption(help);
        parser.addOption(version);
        // Listed here so that --help names them; taken only with --check, which is answered
        // before this parser sees a command line.
        parser.addOptions(CheckCommandLineOptions());
        if (qtOptions == QtOptions::StillThere) {
            AcceptQtOptions(parser);
        }
    }

    QCommandLineParser parser;
    const QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("tintaro::CommandLine", "Shows this help and exits.")};
    const QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("tintaro::CommandLine", "Shows the version and exits.")};
};

QString ProgramPrefix() {
    return QCoreApplication::applicationName() + QStringLiteral(": ");
}

QString TryHelp() {
    return QCoreApplication::translate("tintaro::CommandLine",
                                       "Try '%1 --help' for the options it takes.")
               .arg(QCoreApplication::applicationName()) +
           u'\n';
}

// The answer to an unknown option or a stray argument, or nothing when there is none.
std::optional<StartAnswer> Refuse(Parser &p, const QStringList &arguments) {
    if (!p.parser.parse(arguments)) {
        return StartAnswer{
            ExitBadArguments, {}, ProgramPrefix() + p.parser.errorText() + u'\n' + TryHelp()};
    }
    for (const QString &option : p.parser.optionNames()) {
        if (IsCheckOption(option)) {
            return StartAnswer{
                ExitBadArguments,
                {},
                ProgramPrefix() +
                    QCoreApplication::translate("tintaro::CommandLine",
                                                "option '%1' works only with --check.")
                        .arg(option) +
                    u'\n' + TryHelp()};
        }
    }
    if (const QStringList stray = p.parser.positionalArguments(); !stray.isEmpty()) {
        return StartAnswer{
            ExitBadArguments,
            {},
            ProgramPrefix() +
                QCoreApplication::translate(
                    "tintaro::CommandLine",
                    "unexpected argument '%1': the program takes no file names; it shows "
                    "text.txt from beside itself or from %2.")
                    .arg(stray.first(), UserTextFolderInShort()) +
                u'\n' + TryHelp()};
    }
    return std::nullopt;
}

} // namespace

void AcceptQtOptions(QCommandLineParser &parser) {
    const auto addHidden = [&parser](QStringView names, const QString &valueName) {
        for (const QStringView name : names.split(u' ')) {
            QCommandLineOption option(name.toString(), {}, valueName);
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    };
    addHidden(QtOptionsWithValue, QStringLiteral("value"));
    addHidden(QtFlags, {});
}

void NameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("tintaro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TINTARO_VERSION));
}

bool AsksForHelpOrVersion(const QStringList &rawArguments) {
    // Started as a desktop starts it, with nothing after the program's name, there is nothing to
    // parse; the parser is made only for a command line that holds something.
    if (rawArguments.size() <= 1) {
        return false;
    }
    Parser p;
    // Unknown options are no error here: Qt's own are still among them.
    p.parser.parse(rawArguments);
    return p.parser.isSet(p.help) || p.parser.isSet(p.version);
}

bool RefusesCommandLine(const QStringList &rawArguments) {
    if (rawArguments.size() <= 1) {
        return false;
    }
    Parser p(QtOptions::StillThere);
    return Refuse(p, rawArguments).has_value();
}

namespace {

// The platform and the -display argument as Qt will take them: its default, QT_QPA_PLATFORM, then
// -platform (or --platform) on the command line. -display names an X server as DISPLAY does.
struct PlatformChoice {
    QStringList platforms;
    QString displayArgument;
};

PlatformChoice ChosenPlatform(const QStringList &rawArguments,
                              const QProcessEnvironment &environment) {
    QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    QString display;
    for (qsizetype i = 1; i + 1 < rawArguments.size(); ++i) {
        QStringView argument = rawArguments.at(i);
        if (argument.startsWith(u"--")) {
            argument = argument.sliced(1);
        }
        if (argument == u"-platform") {
            platform = rawArguments.at(++i);
        } else if (argument == u"-display") {
            display = rawArguments.at(++i);
        }
    }
    QStringList names;
    for (const QString &entry : platform.split(u';', Qt::SkipEmptyParts)) {
        names.append(entry.left(entry.indexOf(u':')));
    }
    return {names, display};
}

} // namespace

bool LacksDisplay(const QStringList &rawArguments, const QProcessEnvironment &environment) {
    const PlatformChoice choice = ChosenPlatform(rawArguments, environment);
    if (!choice.displayArgument.isEmpty() ||
        !environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) {
        return false;
    }
    // A list such as "wayland;xcb" is tried in turn; one that needs no display server would open.
    for (const QString &name : choice.platforms) {
        if (name != u"xcb" && !name.startsWith(u"wayland")) {
            return false;
        }
    }
    // No platform named is Qt's default: xcb, or wayland in a Wayland session.
    return true;
}

QString NamedDisplay(const QStringList &rawArguments, const QProcessEnvironment &environment) {
    const PlatformChoice choice = ChosenPlatform(rawArguments, environment);
    const bool wayland =
        !choice.platforms.isEmpty() && choice.platforms.first().startsWith(u"wayland");
    if (wayland) {
        // Where WAYLAND_DISPLAY is unset, a client connects to wayland-0.
        const QString name = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
        return QStringLiteral("WAYLAND_DISPLAY=") +
               (name.isEmpty() ? QStringLiteral("wayland-0") : name);
    }
    if (!choice.displayArgument.isEmpty()) {
        return QStringLiteral("-display ") + choice.displayArgument;
    }
    return QStringLiteral("DISPLAY=") + environment.value(QStringLiteral("DISPLAY"));
}

StartAnswer UnreachableDisplayAnswer(const QString &namedDisplay) {
    return {ExitNoDisplay,
            {},
            ProgramPrefix() +
                QCoreApplication::translate("tintaro::CommandLine",
                                            "cannot open the display %1: no display server "
                                            "answers there, or it does not let this user in.")
                    .arg(namedDisplay) +
                u'\n'};
}

StartAnswer AnswerWithoutWindow(const QStringList &rawArguments) {
    Parser p(QtOptions::StillThere);
    // Read before the answer: an unknown option does not hide --help or --version.
    const std::optional<StartAnswer> refused = Refuse(p, rawArguments);
    if (p.parser.isSet(p.help)) {
        return {0, p.parser.helpText(), {}};
    }
    if (p.parser.isSet(p.version)) {
        return {0,
                QCoreApplication::applicationName() + u' ' +
                    QCoreApplication::applicationVersion() + u'\n',
                {}};
    }
    // A bad command line is answered first, as with a display: whatever the session, the same
    // command gives the same status.
    if (refused) {
        return *refused;
    }
    return {ExitNoDisplay,
            {},
            ProgramPrefix() +
                QCoreApplication::translate("tintaro::CommandLine",
                                            "no display to open the window on: neither DISPLAY "
                                            "nor WAYLAND_DISPLAY is set.") +
                u'\n'};
}

bool IsUsableScaleFactor(QByteArrayView value) {
    // The same reading as Qt's own, which ignores what it cannot read.
    bool ok = false;
    const double factor = value.toByteArray().toDouble(&ok);
    // NaN fails both comparisons.
    return ok && factor >= SmallestScaleFactor && factor <= LargestScaleFactor;
}

std::optional<QByteArray> DropUnusableScaleFactor() {
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    if (value.isEmpty() || IsUsableScaleFactor(value)) {
        return std::nullopt;
    }
    qunsetenv("QT_SCALE_FACTOR");
    return value;
}

QString IgnoredScaleFactorWarning(const QByteArray &value) {
    bool isNumber = false;
    value.toDouble(&isNumber);
    const QString range =
        QCoreApplication::translate("tintaro::CommandLine", "Factors from %1 to %2 are taken.")
            .arg(QString::number(SmallestScaleFactor), QString::number(LargestScaleFactor));
    const QString why =
        isNumber ? QCoreApplication::translate(
                       "tintaro::CommandLine",
                       "QT_SCALE_FACTOR=%1 is ignored, as it would leave no window to see; the "
                       "window opens at the desktop's scale.")
                 : QCoreApplication::translate("tintaro::CommandLine",
                                               "QT_SCALE_FACTOR=%1 is ignored, as it is not a "
                                               "number; the window opens at the desktop's scale.");
    return ProgramPrefix() + why.arg(QString::fromLocal8Bit(value)) + u' ' + range + u'\n';
}

std::optional<StartAnswer> AnswerBadArguments(const QStringList &arguments) {
    if (arguments.size() <= 1) {
        return std::nullopt;
    }
    Parser p;
    return Refuse(p, arguments);
}

int Deliver(const StartAnswer &answer) {
    WriteStandardStream(stdout, answer.standardOutput);
    WriteStandardStream(stderr, answer.standardError);
    return answer.exitCode;
}

} // namespace tintaro
