// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/ColorCheck.h"
#include "app/CommandLine.h"
#include "clipboard/CssColorValue.h"
#include "model/ColorCodes.h"
#include "model/PairCheck.h"
#include "window/ReadableSuggestions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <cstdio>
#include <memory>
#include <random>

using tintaro::Rgb;

namespace {

struct Run {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

QByteArray ReadAll(std::FILE *file) {
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes.append(buffer, static_cast<qsizetype>(read));
    }
    return bytes;
}

// `tintaro --check` in this process, on anonymous temporary files for its three streams.
Run Check(const QStringList &options, const QByteArray &input = {}) {
    using File = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;
    const File in(std::tmpfile(), &std::fclose), out(std::tmpfile(), &std::fclose),
        err(std::tmpfile(), &std::fclose);
    std::fwrite(input.constData(), 1, static_cast<std::size_t>(input.size()), in.get());
    std::rewind(in.get());
    Run run;
    run.status = tintaro::RunCheck(QStringList{"tintaro", "--check"} + options, in.get(), out.get(),
                                   err.get());
    run.output = ReadAll(out.get());
    run.errors = ReadAll(err.get());
    return run;
}

QString Code(Rgb c) {
    return u'#' + QString::fromStdU16String(tintaro::FormatColorCode(c.red, c.green, c.blue));
}

} // namespace

class tst_ColorCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsPairsInAnyPastedForm_data();
    void readsPairsInAnyPastedForm();
    void exitStatusFollowsTheGoalAndUnreadableLines_data();
    void exitStatusFollowsTheGoalAndUnreadableLines();
    void jsonHoldsEveryFigureOfThePairCheck();
    void sameInputGivesTheSameBytes();
    void agreesWithTheWindowsSuggestions();
    void refusesBadOptions_data();
    void refusesBadOptions();
};

void tst_ColorCheck::initTestCase() {
    tintaro::NameApplication();
}

void tst_ColorCheck::readsPairsInAnyPastedForm_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("text"); // empty: not a pair
    QTest::addColumn<QString>("background");

    QTest::newRow("hex and name") << "#777 on white"
                                  << "#777777"
                                  << "#FFFFFF";
    QTest::newRow("functions with spaces") << "rgb(0 0 0) on hsl(200 50% 40%)"
                                           << "#000000"
                                           << "#337799";
    QTest::newRow("any case, any spaces") << "  Red \t ON  #00f "
                                          << "#FF0000"
                                          << "#0000FF";
    QTest::newRow("bare hex") << "336699 on FFFFFF"
                              << "#336699"
                              << "#FFFFFF";
    QTest::newRow("no background") << "navy on"
                                   << ""
                                   << "";
    QTest::newRow("no text") << "on white"
                             << ""
                             << "";
    QTest::newRow("no on") << "#777 white"
                           << ""
                           << "";
    QTest::newRow("on inside a word") << "#777 onwhite"
                                      << ""
                                      << "";
    QTest::newRow("not opaque") << "rgba(0, 0, 0, 0.5) on white"
                                << ""
                                << "";
    QTest::newRow("transparent") << "black on transparent"
                                 << ""
                                 << "";
    QTest::newRow("three colours") << "red on green on blue"
                                   << ""
                                   << "";
}

void tst_ColorCheck::readsPairsInAnyPastedForm() {
    QFETCH(QString, written);
    QFETCH(QString, text);
    QFETCH(QString, background);
    const auto pair = tintaro::ReadColorPair(written);
    QCOMPARE(pair.has_value(), !text.isEmpty());
    if (pair) {
        QCOMPARE(Code(pair->text), text);
        QCOMPARE(Code(pair->background), background);
    }
}

void tst_ColorCheck::exitStatusFollowsTheGoalAndUnreadableLines_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("answers");      // JSON lines on standard output
    QTest::addColumn<QByteArray>("named"); // what standard error names; empty: nothing

    const QStringList json = {"--json", "--no-suggest"};
    QTest::newRow("passes") << json + QStringList{"black on white"} << QByteArray() << 0 << 1
                            << QByteArray();
    QTest::newRow("one of two misses") << json + QStringList{"black on white", "#777 on white"}
                                       << QByteArray() << 1 << 2 << QByteArray();
    QTest::newRow("Qt's own options")
        << json + QStringList{"-style", "fusion", "-reverse", "black on white"} << QByteArray() << 0
        << 1 << QByteArray();
    QTest::newRow("three words") << json + QStringList{"#777", "on", "white"} << QByteArray() << 1
                                 << 1 << QByteArray();
    QTest::newRow("large text is enough")
        << json + QStringList{"--level", "aa-large", "#777 on white"} << QByteArray() << 0 << 1
        << QByteArray();
    QTest::newRow("AAA is not") << json + QStringList{"--level", "AAA", "#595959 on white"}
                                << QByteArray() << 0 << 1 << QByteArray();
    // 5.25:1 in normal vision, 3.29:1 in the protanopia view.
    QTest::newRow("red on black") << json + QStringList{"red on black"} << QByteArray() << 0 << 1
                                  << QByteArray();
    QTest::newRow("red on black, protanopia")
        << json + QStringList{"--view", "protanopia", "red on black"} << QByteArray() << 1 << 1
        << QByteArray();
    QTest::newRow("red on black, every view") << json + QStringList{"--view", "all", "red on black"}
                                              << QByteArray() << 1 << 1 << QByteArray();
    QTest::newRow("unreadable argument")
        << json + QStringList{"black on white", "bogus"} << QByteArray() << 2 << 1
        << QByteArray("argument 2: cannot read \"bogus\"");
    QTest::newRow("lines, empty ones skipped")
        << json << QByteArray("black on white\n\n  \r\n#777 on white\r\nwhite on black") << 1 << 3
        << QByteArray();
    QTest::newRow("unreadable line, the others answered")
        << json << QByteArray("black on white\nbogus\n\n#777 on white\n") << 2 << 2
        << QByteArray("line 2: cannot read \"bogus\"");
    QTest::newRow("overlong line, the others answered")
        << json
        << QByteArray("black on white\n") + QByteArray(100 * 1024, 'x') +
               QByteArray("\nblack on white\n")
        << 2 << 2 << QByteArray("line 2: longer than 65536 bytes");
    QTest::newRow("nothing to read") << json << QByteArray() << 0 << 0 << QByteArray();
}

void tst_ColorCheck::exitStatusFollowsTheGoalAndUnreadableLines() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(int, answers);
    QFETCH(QByteArray, named);
    const Run run = Check(options, input);
    QCOMPARE(run.status, status);
    QCOMPARE(run.output.count('\n'), answers);
    for (const QByteArray &line : run.output.split('\n')) {
        if (!line.isEmpty()) {
            QVERIFY2(QJsonDocument::fromJson(line).isObject(), line.constData());
        }
    }
    if (named.isEmpty()) {
        QVERIFY2(run.errors.isEmpty(), run.errors.constData());
    } else {
        QVERIFY2(run.errors.contains(named), run.errors.constData());
        QCOMPARE(run.errors.count('\n'), 1);
    }
}

// Each figure is the library's own for the pair: the exact ratio, the window's figure, the
// verdicts, APCA, each view's ratio, and both suggestions with their ΔE_OK.
void tst_ColorCheck::jsonHoldsEveryFigureOfThePairCheck() {
    const Run run = Check({"--json", "--view", "deuteranopia", "#777 on white"});
    QCOMPARE(run.status, 1);
    const QJsonObject o = QJsonDocument::fromJson(run.output).object();
    tintaro::ReadableGoal goal;
    goal.views[static_cast<std::size_t>(tintaro::ColorVision::Deuteranopia)] = true;
    const Rgb text = {0x77, 0x77, 0x77}, white = {255, 255, 255};
    const tintaro::PairCheck check = tintaro::CheckPair(text, white, goal, true);
    QCOMPARE(o.value("text").toString(), "#777777");
    QCOMPARE(o.value("background").toString(), "#FFFFFF");
    QCOMPARE(o.value("ratio").toDouble(), check.ratio);
    QCOMPARE(o.value("shown").toString(), "4.47:1");
    QCOMPARE(o.value("aa").toBool(), false);
    QCOMPARE(o.value("aaLarge").toBool(), true);
    QCOMPARE(o.value("aaa").toBool(), false);
    QCOMPARE(o.value("aaaLarge").toBool(), false);
    QCOMPARE(o.value("nonText").toBool(), true);
    QCOMPARE(o.value("apca").toDouble(), check.apca);
    const QJsonObject views = o.value("views").toObject();
    QCOMPARE(views.keys(),
             (QStringList{"achromatopsia", "deuteranopia", "protanopia", "tritanopia"}));
    QCOMPARE(views.value("tritanopia").toDouble(),
             check.viewRatios[static_cast<std::size_t>(tintaro::ColorVision::Tritanopia)]);
    QCOMPARE(o.value("reachesGoal").toBool(), false);
    for (const auto &[key, expected] : {std::pair{"nearestText", check.nearestText},
                                        std::pair{"nearestBackground", check.nearestBackground}}) {
        QVERIFY(expected);
        const QJsonObject s = o.value(key).toObject();
        QCOMPARE(s.value("color").toString(), Code(expected->color));
        QCOMPARE(s.value("deltaE").toDouble(), expected->deltaE);
    }
    // None exists: null, not left out.
    const QJsonObject none =
        QJsonDocument::fromJson(Check({"--json", "--level", "aaa", "#777 on #808080"}).output)
            .object();
    QVERIFY(none.contains("nearestText") && none.value("nearestText").isNull());
    QVERIFY(none.value("nearestBackground").isNull());
}

void tst_ColorCheck::sameInputGivesTheSameBytes() {
    const QByteArray input = "#777 on white\nrgb(10 20 30) on hsl(120 40% 70%)\nbogus\n";
    for (const QStringList &options :
         {QStringList{}, QStringList{"--json"}, QStringList{"--keep-hue", "--view", "all"}}) {
        const Run first = Check(options, input);
        const Run second = Check(options, input);
        QCOMPARE(second.output, first.output);
        QCOMPARE(second.errors, first.errors);
        QVERIFY(!first.output.isEmpty());
    }
}

// The window and the command line share one library: on a seeded table of pairs, in normal
// vision and in each view, --check --view names the very colours the window would take.
void tst_ColorCheck::agreesWithTheWindowsSuggestions() {
    std::mt19937 random(11);
    const auto channel = [&random] {
        return static_cast<int>(random() % 256);
    };
    tintaro::ReadableSuggestions window;
    for (int i = 0; i < 6; ++i) {
        const Rgb text = {channel(), channel(), channel()};
        const Rgb background = {channel(), channel(), channel()};
        const QString pair = Code(text) + " on " + Code(background);
        for (int v = 0; v < tintaro::ColorVisionCount; ++v) {
            const auto view = static_cast<tintaro::ColorVision>(v);
            const QString viewName =
                QStringList{"normal", "protanopia", "deuteranopia", "tritanopia", "achromatopsia"}
                    .at(v);
            const QJsonObject o =
                QJsonDocument::fromJson(Check({"--json", "--view", viewName, pair}).output)
                    .object();
            const tintaro::SuggestedColors expected = window.now({text, background, view});
            for (const auto &[key, color] : {std::pair{"nearestText", expected.text},
                                             std::pair{"nearestBackground", expected.background}}) {
                const QString where = pair + u' ' + viewName + u' ' + QLatin1String(key);
                QVERIFY2(o.value(key).isNull() == !color, qPrintable(where));
                if (color) {
                    QVERIFY2(o.value(key).toObject().value("color").toString() ==
                                 Code(color->color),
                             qPrintable(where));
                }
            }
        }
    }
}

void tst_ColorCheck::refusesBadOptions_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("named");

    QTest::newRow("unknown level") << QStringList{"--level", "aaaa"} << QByteArray("'aaaa'");
    QTest::newRow("unknown view") << QStringList{"--view", "blue"} << QByteArray("'blue'");
    QTest::newRow("no level") << QStringList{"--level"} << QByteArray("level");
    QTest::newRow("unknown option") << QStringList{"--jsn"} << QByteArray("jsn");
}

void tst_ColorCheck::refusesBadOptions() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, named);
    const Run run = Check(options + QStringList{"black on white"});
    QCOMPARE(run.status, tintaro::ExitCheckUnreadable);
    QVERIFY(run.output.isEmpty());
    QVERIFY2(run.errors.contains(named), run.errors.constData());
    QVERIFY(run.errors.contains("--help"));
}

QTEST_GUILESS_MAIN(tst_ColorCheck)
#include "tst_colorcheck.moc"
