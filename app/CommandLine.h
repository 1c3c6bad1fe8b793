// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <optional>

namespace tintaro {

// What start-up prints instead of opening the window, and the exit status to end with.
struct StartAnswer {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// Exit statuses besides 0, as the manual page lists them.
inline constexpr int ExitNoDisplay = 1;
inline constexpr int ExitBadArguments = 2;

// The program's name and version as --version and --help show them; before any application
// object exists.
void NameApplication();

// --help or --version anywhere on the raw command line: answered before Qt's window system
// starts, so that they work without a display too.
bool AsksForHelpOrVersion(const QStringList &rawArguments);

// An unknown option or a stray argument on the raw command line, Qt's own options known: refused
// before Qt's window system starts, so that the same command gets the same answer (exit status
// 2) whether or not there is a display, and one that answers.
bool RefusesCommandLine(const QStringList &rawArguments);

// Teaches a parser Qt's own options (-style, -platform...), hidden from its help: for a command
// line that Qt has not read, or will not read.
void AcceptQtOptions(QCommandLineParser &parser);

// Whether Qt would pick a platform that needs a display server (X11 or Wayland) while nothing
// names one: then it aborts, telling the user to reinstall. Other platforms (offscreen, vnc,
// eglfs...) need none.
bool LacksDisplay(const QStringList &rawArguments, const QProcessEnvironment &environment);

// The display Qt will open the window on, as the user named it: "DISPLAY=:1", or
// "WAYLAND_DISPLAY=wayland-0" where Qt is to run as a Wayland client; the same order of choice as
// LacksDisplay().
QString NamedDisplay(const QStringList &rawArguments, const QProcessEnvironment &environment);

// The line that says the named display could not be opened, in place of Qt's abort, which would
// tell the user to reinstall.
StartAnswer UnreachableDisplayAnswer(const QString &namedDisplay);

// What to print instead of the window when AsksForHelpOrVersion(), RefusesCommandLine() or
// LacksDisplay() holds, in that order. Needs an application object (of any kind, for the
// translations and the program's file name).
StartAnswer AnswerWithoutWindow(const QStringList &rawArguments);

// Whether Qt can draw a visible window at this QT_SCALE_FACTOR. Values it cannot read, and
// factors like 0, NaN or 1e9, would leave a process running with no window to see.
bool IsUsableScaleFactor(QByteArrayView value);

// Takes an unusable QT_SCALE_FACTOR out of the environment, before the application object reads
// it, so that the window opens at the desktop's own scale: Qt would otherwise take it and leave
// an invisible process. Gives the value dropped, or nothing when it was fine or unset.
std::optional<QByteArray> DropUnusableScaleFactor();

// The line that says a dropped factor was ignored; once the translations are in.
QString IgnoredScaleFactorWarning(const QByteArray &value);

// The command line once QApplication has taken its own options (-style, -platform...) out:
// nothing when the window may open, else the message for an unknown option or a stray argument.
std::optional<StartAnswer> AnswerBadArguments(const QStringList &arguments);

// Prints the answer's texts on standard output and standard error; gives its exit status.
int Deliver(const StartAnswer &answer);

} // namespace tintaro
