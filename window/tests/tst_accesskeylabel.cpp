#include "window/AccessKeyLabel.h"

#include <QTest>

using tintaro::AccessKeyLabel;

namespace {

QImage Render(const QString &text, const QSize &size = QSize(80, 24), bool wordWrap = false) {
    QWidget backdrop;
    backdrop.resize(size);
    AccessKeyLabel label(&backdrop);
    label.setGeometry(QRect(QPoint(0, 0), size));
    label.setWordWrap(wordWrap);
    label.setTextColor(Qt::black);
    label.setText(text);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image);
    return image;
}

} // namespace

class tst_AccessKeyLabel : public QObject {
    Q_OBJECT

private slots:
    void ampersandMarksAnAccessKey_data();
    void ampersandMarksAnAccessKey();
    void ampersandUnderlinesTheNextCharacter();
    void sizesItselfKeepingTheEdgeItIsAlignedTo_data();
    void sizesItselfKeepingTheEdgeItIsAlignedTo();
    void crLfBreaksTheLine();
    void fixedBoxDrawsOnlyWhatFits();
};

void tst_AccessKeyLabel::ampersandMarksAnAccessKey_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnLike");
    QTest::newRow("double ampersand draws one") << "A&&B"
                                                << "A&B";
    QTest::newRow("lone ampersand at the end is not drawn") << "AB&"
                                                            << "AB";
    QTest::newRow("two doubled ampersands") << "A&&&&B"
                                            << "A&&B";
}

void tst_AccessKeyLabel::ampersandMarksAnAccessKey() {
    QFETCH(QString, text);
    QFETCH(QString, drawnLike);
    AccessKeyLabel label;
    label.setText(text);
    QCOMPARE(label.plainText(), drawnLike);
    QCOMPARE(Render(text), Render(drawnLike.replace("&", "&&")));
}

void tst_AccessKeyLabel::ampersandUnderlinesTheNextCharacter() {
    const QImage marked = Render("&R");
    const QImage plain = Render("R");
    QVERIFY(marked != plain);
    // The mark itself takes no room: the letter is drawn where it would be without it, and only
    // the underline below it is added.
    int firstDifferentRow = -1;
    for (int y = 0; y < marked.height() && firstDifferentRow < 0; ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                firstDifferentRow = y;
                break;
            }
        }
    }
    AccessKeyLabel label;
    QVERIFY(firstDifferentRow >= label.fontMetrics().ascent() - 1);
    // Nor does it widen the label that sizes itself to its text.
    label.setText("&R");
    const QSize markedSize = label.sizeHint();
    label.setText("R");
    QCOMPARE(markedSize, label.sizeHint());
}

void tst_AccessKeyLabel::sizesItselfKeepingTheEdgeItIsAlignedTo_data() {
    QTest::addColumn<int>("align");
    QTest::newRow("right") << int(Qt::AlignRight);
    QTest::newRow("left") << int(Qt::AlignLeft);
}

void tst_AccessKeyLabel::sizesItselfKeepingTheEdgeItIsAlignedTo() {
    QFETCH(int, align);
    QWidget parent;
    AccessKeyLabel label(&parent);
    label.setGeometry(100, 10, 8, 16);
    label.setAlignment(Qt::Alignment(align));
    label.setAutoSize(true);
    label.setText("0");
    const QRect narrow = label.geometry();
    label.setText("255");
    const QRect wide = label.geometry();

    QVERIFY(wide.width() > narrow.width());
    QCOMPARE(wide.top(), 10);
    QCOMPARE(wide.size(), label.sizeHint());
    if (align == Qt::AlignRight) {
        QCOMPARE(narrow.right(), 107);
        QCOMPARE(wide.right(), 107);
    } else {
        QCOMPARE(narrow.left(), 100);
        QCOMPARE(wide.left(), 100);
    }
}

void tst_AccessKeyLabel::crLfBreaksTheLine() {
    AccessKeyLabel crLf;
    crLf.setText("abc\r\ndef\r\n");
    AccessKeyLabel lf;
    lf.setText("abc\ndef\n");
    QCOMPARE(crLf.text(), "abc\r\ndef\r\n");
    QCOMPARE(crLf.sizeHint(), lf.sizeHint());
    QCOMPARE(Render("abc\r\ndef", QSize(80, 40)), Render("abc\ndef", QSize(80, 40)));
}

void tst_AccessKeyLabel::fixedBoxDrawsOnlyWhatFits() {
    const QSize box(60, 50);
    QString manyLines;
    for (int i = 0; i < 20000; ++i) {
        manyLines += QString("line %1 & more\r\n").arg(i);
    }
    const QString longLine = QString("word ").repeated(100000);

    // What is past the bottom of the box cannot change what is drawn inside it.
    QCOMPARE(Render(manyLines, box, true), Render(manyLines.first(300), box, true));
    QCOMPARE(Render(longLine, box, true), Render(longLine.first(600), box, true));
    QVERIFY(Render(longLine, box, true) != Render(longLine.first(12), box, true));
}

QTEST_MAIN(tst_AccessKeyLabel)
#include "tst_accesskeylabel.moc"
