// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// Ctrl+Shift+V with a large text on the X clipboard, timed from the key press to the answer: the
// bars set and the window repainted, or the tooltip that says why not. The transfer from the
// clipboard's owner, another program, is part of it. bench/paste.py starts the X server and the
// owner (xclip) and runs this once per clipboard text:
//   tintaro_bench_paste ROUNDS EXPECTED_BACKGROUND_CODE|-
// "-": the text holds no colour, and the answer is the tooltip.

#include "window/Form1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tintaro_bench_paste ROUNDS EXPECTED_BACKGROUND_CODE|-\n");
        return 2;
    }
    const int rounds = std::max(1, QByteArray(argv[1]).toInt());
    const QString expected = QString::fromLocal8Bit(argv[2]);

    tintaro::Form1 form;
    form.show();
    // A window shortcut answers only in the active window; with no window manager, nothing else
    // makes it so.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "the window did not become active\n");
        return 1;
    }
    auto *bgRed = form.findChild<QScrollBar *>(QStringLiteral("Hs1"));
    auto *text1 = form.findChild<QLineEdit *>(QStringLiteral("Text1"));
    QList<QScrollBar *> bgBars = {bgRed, form.findChild<QScrollBar *>(QStringLiteral("Hs2")),
                                  form.findChild<QScrollBar *>(QStringLiteral("Hs3"))};
    bgRed->setFocus();

    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        // Back to black, untimed, so that every round has bars to move.
        for (QScrollBar *bar : bgBars) {
            bar->setValue(0);
        }
        QToolTip::hideText();
        QCoreApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(bgRed, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        // The repaint that shows the new colour (or the tooltip) is part of the answer.
        QCoreApplication::processEvents();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);

        const bool answered = expected == u"-" ? QToolTip::isVisible() : text1->text() == expected;
        if (!answered) {
            std::fprintf(stderr, "round %d: no answer (Text1 %s, tooltip \"%s\")\n", i + 1,
                         qPrintable(text1->text()), qPrintable(QToolTip::text()));
            return 1;
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    // What a paste takes from the owner, to show that the whole text came across.
    const qsizetype transferred = QGuiApplication::clipboard()->text().size();
    std::printf("first=%.1f median=%.1f min=%.1f max=%.1f characters=%lld\n", ms.front(),
                sorted[sorted.size() / 2], sorted.front(), sorted.back(),
                static_cast<long long>(transferred));
    return 0;
}
