// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// The yardsticks for Tintaro's start-up: the least a Qt Widgets program does to show a window of
// the same size, with nothing in it ("Empty"), or, run with --label, with the text panel's
// Japanese message in one word-wrapped label in the panel's place and face, white on black
// ("Label"): IPAPGothic at 15 pixels, the face and size Tintaro's panel takes where "ＭＳ
// Ｐゴシック" is not installed. The second draws what Tintaro's first frame has to draw at the
// least, Japanese text in the substitute face, and so tells what Tintaro adds beyond showing any
// text at all.

#include "textpanel/TextPanel.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cstring>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QWidget window;
    window.setWindowTitle(withLabel ? QStringLiteral("Label") : QStringLiteral("Empty"));
    window.setFixedSize(531, 226);
    if (withLabel) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, Qt::white);
        window.setPalette(palette);
        QString message = tintaro::TextPanelMissingMessage();
        message.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        auto *label = new QLabel(message, &window);
        // Asked for by name, the way a program that knows its face is installed asks for it.
        QFont face(QStringLiteral("IPAPGothic"));
        face.setPixelSize(15);
        label->setFont(face);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        label->setGeometry(344, 8, 177, 209);
    }
    window.show();
    return app.exec();
}
