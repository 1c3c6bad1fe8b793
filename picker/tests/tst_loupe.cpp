// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/Loupe.h"

#include <QTest>

using tintaro::Loupe;

namespace {

// 11 × 11 pixels, all grey but the middle one; the left column is off the desktop.
QImage Around(QColor middle) {
    QImage around(Loupe::Pixels, Loupe::Pixels, QImage::Format_ARGB32);
    around.fill(QColor(0x80, 0x80, 0x80));
    for (int y = 0; y < Loupe::Pixels; ++y) {
        around.setPixelColor(0, y, Qt::transparent);
    }
    around.setPixelColor(Loupe::Pixels / 2, Loupe::Pixels / 2, middle);
    return around;
}

// The middle of cell (x, y) in the loupe's device pixels.
QPoint CellMiddle(int x, int y, qreal ratio) {
    constexpr qreal frame = 2;
    return {static_cast<int>((frame + (x + 0.5) * Loupe::CellSize) * ratio),
            static_cast<int>((frame + (y + 0.5) * Loupe::CellSize) * ratio)};
}

} // namespace

class tst_Loupe : public QObject {
    Q_OBJECT

private slots:
    void cellsShowTheScreensPixels_data();
    void cellsShowTheScreensPixels();
    void placeTurnsAtTheScreensEdges_data();
    void placeTurnsAtTheScreensEdges();
};

void tst_Loupe::cellsShowTheScreensPixels_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 1.75") << 1.75;
    QTest::newRow("scale 2") << 2.0;
}

// One cell for each pixel of the screen, the middle one the pixel looked at, at any scale; a
// pixel off the desktop is left black.
void tst_Loupe::cellsShowTheScreensPixels() {
    QFETCH(qreal, ratio);
    const QColor middle(0x12, 0x34, 0x56);
    const QImage loupe = Loupe::draw(Around(middle), ratio, QFont());
    QCOMPARE(loupe.devicePixelRatio(), ratio);
    const int half = Loupe::Pixels / 2;
    QCOMPARE(loupe.pixelColor(CellMiddle(half, half, ratio)), middle);
    QCOMPARE(loupe.pixelColor(CellMiddle(half + 1, half, ratio)), QColor(0x80, 0x80, 0x80));
    QCOMPARE(loupe.pixelColor(CellMiddle(0, half, ratio)), QColor(Qt::black));
    QCOMPARE(loupe.pixelColor(0, 0), QColor(Qt::white));
}

void tst_Loupe::placeTurnsAtTheScreensEdges_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("topLeft");
    QTest::newRow("below right") << QPoint(40, 40) << 1.0 << QPoint(64, 64);
    QTest::newRow("at 2x") << QPoint(41, 40) << 2.0 << QPoint(89, 88);
    QTest::newRow("right edge") << QPoint(1900, 40) << 1.0 << QPoint(1900 - 24 - 100, 64);
    QTest::newRow("bottom edge") << QPoint(40, 1000) << 1.0 << QPoint(64, 1000 - 24 - 120);
    QTest::newRow("corner at 1.5x")
        << QPoint(1919, 1079) << 1.5 << QPoint(1919 - 36 - 100, 1079 - 36 - 120);
    // A second screen to the right of the first.
    QTest::newRow("second screen") << QPoint(1930, 40) << 1.0 << QPoint(1954, 64);
}

void tst_Loupe::placeTurnsAtTheScreensEdges() {
    QFETCH(QPoint, pointer);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, topLeft);
    const QRect screen = pointer.x() >= 1920 ? QRect(1920, 0, 1920, 1080) : QRect(0, 0, 1920, 1080);
    QCOMPARE(Loupe::place(pointer, QSize(100, 120), screen, ratio),
             QRect(topLeft, QSize(100, 120)));
}

QTEST_MAIN(tst_Loupe)
#include "tst_loupe.moc"
