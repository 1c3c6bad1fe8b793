// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/ContrastSummary.h"
#include "window/ReadableSuggestions.h"

#include <QTest>

using tintaro::ColorVision;
using tintaro::ContrastSummary;
using tintaro::Rgb;
using tintaro::SuggestedColors;
using Suggestions = std::optional<SuggestedColors>;

Q_DECLARE_METATYPE(Rgb)
Q_DECLARE_METATYPE(ColorVision)
Q_DECLARE_METATYPE(Suggestions)

// The summary is a function of the pair and the view, read here without any window.
class tst_ContrastSummary : public QObject {
    Q_OBJECT

private slots:
    void summarisesThePair_data();
    void summarisesThePair();
};

void tst_ContrastSummary::summarisesThePair_data() {
    QTest::addColumn<Rgb>("text");
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<ColorVision>("view");
    QTest::addColumn<Suggestions>("suggestions");
    QTest::addColumn<QString>("summary");

    const Suggestions nothingAsked = SuggestedColors{};
    // What the search gives for red on white; the summary only writes it out.
    const Suggestions forRedOnWhite =
        SuggestedColors{{{{0xEE, 0, 0}, 0.01234}}, {{{0xEC, 0xEC, 0xEC}, 0.05678}}};

    QTest::newRow("white on black passes everything")
        << Rgb{255, 255, 255} << Rgb{0, 0, 0} << ColorVision::Normal << nothingAsked
        << QStringLiteral("Contrast 21.00:1\nAA normal text: passes\nAA large text: passes\n"
                          "AAA normal text: passes\nAAA large text: passes\n"
                          "Non-text contrast: passes\n"
                          "APCA Lc -107.9: suits body text");
    // 3.99:1, cut rather than rounded: it must not read as the 4 it misses.
    QTest::newRow("red on white passes large text only, and names both nearest colours")
        << Rgb{255, 0, 0} << Rgb{255, 255, 255} << ColorVision::Normal << forRedOnWhite
        << QStringLiteral("Contrast 3.99:1\nAA normal text: fails\nAA large text: passes\n"
                          "AAA normal text: fails\nAAA large text: fails\n"
                          "Non-text contrast: passes\n"
                          "Nearest readable text colour: #EE0000 (ΔE_OK 0.012)\n"
                          "Nearest readable background colour: #ECECEC (ΔE_OK 0.057)\n"
                          "APCA Lc 64.1: suits larger content text");
    QTest::newRow("while the search runs")
        << Rgb{0, 0, 0} << Rgb{0, 0, 0} << ColorVision::Normal << Suggestions()
        << QStringLiteral("Contrast 1.00:1\nAA normal text: fails\nAA large text: fails\n"
                          "AAA normal text: fails\nAAA large text: fails\n"
                          "Non-text contrast: fails\n"
                          "Nearest readable colours: being worked out\n"
                          "APCA Lc 0.0: too low for text");
    // Where the search finds no colour that holds in normal vision and in the view too.
    QTest::newRow("a view where no colour reads")
        << Rgb{0xFF, 0, 0} << Rgb{0, 0x80, 0} << ColorVision::Deuteranopia << nothingAsked
        << QStringLiteral("Colour vision: Deuteranopia\n"
                          "Contrast 1.28:1\nAA normal text: fails\nAA large text: fails\n"
                          "AAA normal text: fails\nAAA large text: fails\n"
                          "Non-text contrast: fails\n"
                          "No text colour reaches AA normal text here and in this view\n"
                          "No background colour reaches AA normal text here and in this view\n"
                          "APCA Lc -9.7: too low for text\n"
                          "Contrast in this view: 1.69:1");
    // Grey of the same luminance keeps a grey pair as it is.
    QTest::newRow("a view names itself and its own ratio")
        << Rgb{255, 255, 255} << Rgb{0, 0, 0} << ColorVision::Achromatopsia << nothingAsked
        << QStringLiteral("Colour vision: Achromatopsia\n"
                          "Contrast 21.00:1\nAA normal text: passes\nAA large text: passes\n"
                          "AAA normal text: passes\nAAA large text: passes\n"
                          "Non-text contrast: passes\n"
                          "APCA Lc -107.9: suits body text\n"
                          "Contrast in this view: 21.00:1");
}

void tst_ContrastSummary::summarisesThePair() {
    QFETCH(Rgb, text);
    QFETCH(Rgb, background);
    QFETCH(ColorVision, view);
    QFETCH(Suggestions, suggestions);
    QFETCH(QString, summary);
    const tintaro::PairCheck check =
        tintaro::CheckPair(text, background, tintaro::ReadableSuggestions::goalFor(view), false);
    QCOMPARE(ContrastSummary(check, view, suggestions ? &*suggestions : nullptr), summary);
}

QTEST_GUILESS_MAIN(tst_ContrastSummary)
#include "tst_contrastsummary.moc"
