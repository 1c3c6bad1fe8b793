// The yardsticks for Tintaro's start-up: the least a Qt Widgets program does to show a window of
// the same size, with nothing in it ("Empty"), or with one line of text in the default font
// ("Label", run with --label), which shows what drawing any text at all adds.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QWidget window;
    window.setWindowTitle(withLabel ? QStringLiteral("Label") : QStringLiteral("Empty"));
    window.setFixedSize(531, 226);
    if (withLabel) {
        auto *label = new QLabel(QStringLiteral("BGCOLOR FONTCOLOR 0123456789"), &window);
        label->move(16, 16);
    }
    window.show();
    return app.exec();
}
