// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"

#include <QTest>

using tintaro::StartAnswer;

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void helpAndVersionAreFoundAmongQtsOwnOptions_data();
    void helpAndVersionAreFoundAmongQtsOwnOptions();
    void answersHelpAndVersionOnStandardOutput();
    void lacksDisplayOnlyWhenThePlatformNeedsOneAndNoneIsNamed_data();
    void lacksDisplayOnlyWhenThePlatformNeedsOneAndNoneIsNamed();
    void refusesUnknownOptionsAndStrayArguments_data();
    void refusesUnknownOptionsAndStrayArguments();
    void badArgumentsWinOverAMissingDisplay_data();
    void badArgumentsWinOverAMissingDisplay();
    void namesTheDisplayQtWillOpen_data();
    void namesTheDisplayQtWillOpen();
    void scaleFactorMustLeaveAWindowToSee_data();
    void scaleFactorMustLeaveAWindowToSee();
};

void tst_CommandLine::initTestCase() {
    tintaro::NameApplication();
}

void tst_CommandLine::helpAndVersionAreFoundAmongQtsOwnOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("asks");

    QTest::newRow("nothing") << QStringList{"tintaro"} << false;
    QTest::newRow("--help") << QStringList{"tintaro", "--help"} << true;
    QTest::newRow("-h") << QStringList{"tintaro", "-h"} << true;
    QTest::newRow("--version") << QStringList{"tintaro", "--version"} << true;
    QTest::newRow("-v") << QStringList{"tintaro", "-v"} << true;
    QTest::newRow("after Qt's -style")
        << QStringList{"tintaro", "-style", "fusion", "--version"} << true;
    QTest::newRow("beside an unknown option") << QStringList{"tintaro", "--bogus", "-h"} << true;
    // Read as one-letter options these would hold an h or a v.
    QTest::newRow("-reverse") << QStringList{"tintaro", "-reverse"} << false;
    QTest::newRow("-platformtheme") << QStringList{"tintaro", "-platformtheme", "gtk3"} << false;
    QTest::newRow("-visual") << QStringList{"tintaro", "-visual", "32"} << false;
}

void tst_CommandLine::helpAndVersionAreFoundAmongQtsOwnOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, asks);
    QCOMPARE(tintaro::AsksForHelpOrVersion(arguments), asks);
}

void tst_CommandLine::answersHelpAndVersionOnStandardOutput() {
    const StartAnswer version = tintaro::AnswerWithoutWindow({"tintaro", "--version"});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.standardOutput, QStringLiteral("tintaro " TINTARO_VERSION "\n"));
    QVERIFY(version.standardError.isEmpty());

    const StartAnswer help = tintaro::AnswerWithoutWindow({"tintaro", "-style", "x", "--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.standardError.isEmpty());
    for (const char *listed : {"--help", "--version", "text.txt", "-style", "--check", "--json",
                               "--level", "--view", "--keep-hue", "--no-suggest"}) {
        QVERIFY2(help.standardOutput.contains(QLatin1String(listed)), listed);
    }

    // Neither asked for: the only other reason to answer without a window.
    const StartAnswer noDisplay = tintaro::AnswerWithoutWindow({"tintaro"});
    QCOMPARE(noDisplay.exitCode, tintaro::ExitNoDisplay);
    QVERIFY(noDisplay.standardOutput.isEmpty());
    QCOMPARE(noDisplay.standardError.count(u'\n'), 1);
    QVERIFY(noDisplay.standardError.contains("DISPLAY") &&
            noDisplay.standardError.contains("WAYLAND_DISPLAY"));
}

void tst_CommandLine::lacksDisplayOnlyWhenThePlatformNeedsOneAndNoneIsNamed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // NAME=value
    QTest::addColumn<bool>("lacks");

    const QStringList none{"tintaro"};
    QTest::newRow("nothing at all") << none << QStringList{} << true;
    QTest::newRow("DISPLAY") << none << QStringList{"DISPLAY=:0"} << false;
    QTest::newRow("WAYLAND_DISPLAY") << none << QStringList{"WAYLAND_DISPLAY=wayland-0"} << false;
    QTest::newRow("both empty") << none << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << true;
    QTest::newRow("-display") << QStringList{"tintaro", "-display", ":1"} << QStringList{} << false;
    QTest::newRow("--display") << QStringList{"tintaro", "--display", ":1"} << QStringList{}
                               << false;
    QTest::newRow("xcb named") << none << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
    QTest::newRow("wayland, then xcb")
        << none << QStringList{"QT_QPA_PLATFORM=wayland-egl;xcb"} << true;
    QTest::newRow("offscreen") << none << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
    QTest::newRow("vnc with its options")
        << none << QStringList{"QT_QPA_PLATFORM=vnc:size=800x600"} << false;
    QTest::newRow("a fallback that needs no display")
        << none << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"} << false;
    QTest::newRow("-platform wins over QT_QPA_PLATFORM")
        << QStringList{"tintaro", "-platform", "offscreen"} << QStringList{"QT_QPA_PLATFORM=xcb"}
        << false;
    QTest::newRow("and the other way round") << QStringList{"tintaro", "--platform", "xcb"}
                                             << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
    QTest::newRow("-platform without its value")
        << QStringList{"tintaro", "-platform"} << QStringList{} << true;
}

void tst_CommandLine::lacksDisplayOnlyWhenThePlatformNeedsOneAndNoneIsNamed() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, lacks);
    QProcessEnvironment env;
    for (const QString &entry : environment) {
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    }
    QCOMPARE(tintaro::LacksDisplay(arguments, env), lacks);
}

void tst_CommandLine::refusesUnknownOptionsAndStrayArguments_data() {
    QTest::addColumn<QStringList>("arguments"); // as QApplication leaves them
    QTest::addColumn<QString>("named");         // what the message must name; empty: accepted

    QTest::newRow("nothing") << QStringList{"tintaro"} << QString();
    QTest::newRow("unknown long option") << QStringList{"tintaro", "--bogus"} << "bogus";
    QTest::newRow("unknown single-dash word") << QStringList{"tintaro", "-nosuch"} << "nosuch";
    QTest::newRow("a file name") << QStringList{"tintaro", "text.txt"} << "text.txt";
    QTest::newRow("after --") << QStringList{"tintaro", "--", "--help"} << "--help";
    // The options of --check mean nothing to the window.
    QTest::newRow("--json alone") << QStringList{"tintaro", "--json"} << "json";
    QTest::newRow("--level alone") << QStringList{"tintaro", "--level", "aaa"} << "level";
}

void tst_CommandLine::refusesUnknownOptionsAndStrayArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const std::optional<StartAnswer> answer = tintaro::AnswerBadArguments(arguments);
    if (named.isEmpty()) {
        QVERIFY(!answer);
        return;
    }
    QVERIFY(answer);
    QCOMPARE(answer->exitCode, tintaro::ExitBadArguments);
    QVERIFY(answer->standardOutput.isEmpty());
    QVERIFY2(answer->standardError.contains(u'\'' + named + u'\''),
             qPrintable(answer->standardError));
    QVERIFY(answer->standardError.contains("--help"));
}

void tst_CommandLine::badArgumentsWinOverAMissingDisplay_data() {
    QTest::addColumn<QStringList>("arguments"); // as the program receives them
    QTest::addColumn<QString>("named");         // what the refusal names; empty: no display

    QTest::newRow("unknown long option") << QStringList{"tintaro", "--bogus"} << "bogus";
    QTest::newRow("after Qt's own")
        << QStringList{"tintaro", "-style", "fusion", "-nosuch"} << "nosuch";
    QTest::newRow("a file name") << QStringList{"tintaro", "text.txt"} << "text.txt";
    // Qt takes these out once its window system starts, with a display; here they are still
    // there, and are no bad arguments.
    QTest::newRow("Qt's options with values")
        << QStringList{"tintaro", "-style",           "fusion", "-stylesheet=a.qss", "-name",
                       "x",       "-qwindowgeometry", "10x10",  "-platform",         "xcb"}
        << QString();
    QTest::newRow("Qt's flags") << QStringList{"tintaro", "-reverse", "--nograb"} << QString();
}

// The same command gives the same answer in any session: a bad command line is refused (2)
// before a missing or silent display is named (1).
void tst_CommandLine::badArgumentsWinOverAMissingDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // Refused before the window system starts, a display or not.
    QCOMPARE(tintaro::RefusesCommandLine(arguments), !named.isEmpty());
    const StartAnswer answer = tintaro::AnswerWithoutWindow(arguments);
    QVERIFY(answer.standardOutput.isEmpty());
    if (named.isEmpty()) {
        QCOMPARE(answer.exitCode, tintaro::ExitNoDisplay);
        QVERIFY2(answer.standardError.contains("WAYLAND_DISPLAY"),
                 qPrintable(answer.standardError));
        return;
    }
    QCOMPARE(answer.exitCode, tintaro::ExitBadArguments);
    QVERIFY2(answer.standardError.contains(u'\'' + named + u'\''),
             qPrintable(answer.standardError));
}

void tst_CommandLine::namesTheDisplayQtWillOpen_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("named");

    QTest::newRow("X11 by default")
        << QStringList{"tintaro"} << QStringList{"DISPLAY=:3"} << "DISPLAY=:3";
    QTest::newRow("-display wins over DISPLAY")
        << QStringList{"tintaro", "-display", ":4"} << QStringList{"DISPLAY=:3"} << "-display :4";
    QTest::newRow("a Wayland client")
        << QStringList{"tintaro"}
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-1", "DISPLAY=:3"}
        << "WAYLAND_DISPLAY=wayland-1";
    QTest::newRow("Wayland's default socket") << QStringList{"tintaro", "-platform", "wayland"}
                                              << QStringList{} << "WAYLAND_DISPLAY=wayland-0";
    QTest::newRow("-platform xcb over QT_QPA_PLATFORM")
        << QStringList{"tintaro", "--platform", "xcb"}
        << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:5"} << "DISPLAY=:5";
}

void tst_CommandLine::namesTheDisplayQtWillOpen() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, named);
    QProcessEnvironment env;
    for (const QString &pair : environment) {
        env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    }
    QCOMPARE(tintaro::NamedDisplay(arguments, env), named);
    QVERIFY(tintaro::UnreachableDisplayAnswer(named).standardError.contains(named));
}

void tst_CommandLine::scaleFactorMustLeaveAWindowToSee_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("usable");

    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("2") << QByteArray("2") << true;
    QTest::newRow("1.5 with spaces, as Qt reads it") << QByteArray(" 1.5 ") << true;
    QTest::newRow("smallest") << QByteArray("0.1") << true;
    QTest::newRow("largest") << QByteArray("10") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("negative") << QByteArray("-1") << false;
    QTest::newRow("NaN") << QByteArray("nan") << false;
    QTest::newRow("infinity") << QByteArray("inf") << false;
    QTest::newRow("1e-9") << QByteArray("1e-9") << false;
    QTest::newRow("absurdly large") << QByteArray("1e300") << false;
    QTest::newRow("not a number") << QByteArray("two") << false;
    QTest::newRow("a decimal comma") << QByteArray("1,5") << false;
}

void tst_CommandLine::scaleFactorMustLeaveAWindowToSee() {
    QFETCH(QByteArray, value);
    QFETCH(bool, usable);
    QCOMPARE(tintaro::IsUsableScaleFactor(value), usable);

    qputenv("QT_SCALE_FACTOR", value);
    const std::optional<QByteArray> dropped = tintaro::DropUnusableScaleFactor();
    QCOMPARE(dropped.has_value(), !usable);
    QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), usable);
    if (dropped) {
        QVERIFY(tintaro::IgnoredScaleFactorWarning(*dropped).contains("QT_SCALE_FACTOR=" + value));
    }
    qunsetenv("QT_SCALE_FACTOR");
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
