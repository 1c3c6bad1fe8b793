// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/ContrastSummary.h"

#include <QTest>

using tintaro::ColorVision;
using tintaro::ContrastSummary;
using tintaro::Rgb;

Q_DECLARE_METATYPE(Rgb)
Q_DECLARE_METATYPE(ColorVision)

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
    QTest::addColumn<QString>("summary");

    QTest::newRow("white on black passes everything")
        << Rgb{255, 255, 255} << Rgb{0, 0, 0} << ColorVision::Normal
        << QStringLiteral("Contrast 21.00:1\nAA normal text: passes\nAA large text: passes\n"
                          "AAA normal text: passes\nAAA large text: passes\n"
                          "APCA Lc -107.9: suits body text");
    // 3.99:1, cut rather than rounded: it must not read as the 4 it misses.
    QTest::newRow("red on white passes large text only")
        << Rgb{255, 0, 0} << Rgb{255, 255, 255} << ColorVision::Normal
        << QStringLiteral("Contrast 3.99:1\nAA normal text: fails\nAA large text: passes\n"
                          "AAA normal text: fails\nAAA large text: fails\n"
                          "Nearest text colour for AA normal text: #EE0000 (darker)\n"
                          "APCA Lc 64.1: suits larger content text");
    QTest::newRow("equal colours name a fix and fail APCA")
        << Rgb{0, 0, 0} << Rgb{0, 0, 0} << ColorVision::Normal
        << QStringLiteral("Contrast 1.00:1\nAA normal text: fails\nAA large text: fails\n"
                          "AAA normal text: fails\nAAA large text: fails\n"
                          "Nearest text colour for AA normal text: #757575 (lighter)\n"
                          "APCA Lc 0.0: too low for text");
    // Grey of the same luminance keeps a grey pair as it is.
    QTest::newRow("a view names itself and its own ratio")
        << Rgb{255, 255, 255} << Rgb{0, 0, 0} << ColorVision::Achromatopsia
        << QStringLiteral("Colour vision: Achromatopsia\n"
                          "Contrast 21.00:1\nAA normal text: passes\nAA large text: passes\n"
                          "AAA normal text: passes\nAAA large text: passes\n"
                          "APCA Lc -107.9: suits body text\n"
                          "Contrast in this view: 21.00:1");
}

void tst_ContrastSummary::summarisesThePair() {
    QFETCH(Rgb, text);
    QFETCH(Rgb, background);
    QFETCH(ColorVision, view);
    QFETCH(QString, summary);
    QCOMPARE(ContrastSummary(text, background, view), summary);
}

QTEST_GUILESS_MAIN(tst_ContrastSummary)
#include "tst_contrastsummary.moc"
