// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/AccessKeyLabel.h"
#include "window/AccessibleFactories.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

using tintaro::AccessKeyLabel;

namespace {

// A label in black on a backdrop of its own, left to right in every language, as the window that
// holds the labels is.
struct LabelOnBackdrop {
    QWidget backdrop;
    AccessKeyLabel label{&backdrop};

    explicit LabelOnBackdrop(const QSize &size, bool wordWrap = false,
                             Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
        backdrop.setLayoutDirection(Qt::LeftToRight);
        backdrop.setFixedSize(size);
        label.setGeometry(QRect(QPoint(0, 0), size));
        label.setAlignment(align);
        label.setWordWrap(wordWrap);
        label.setTextColor(Qt::black);
    }

    // The label alone painted on white, by QWidget::render, which hands the painter the widget's
    // own direction.
    QImage rendered() {
        QImage image(label.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // The label as a shown window paints it: through the backing store, where the painter starts
    // out in the application's direction.
    QImage shown() {
        QPalette palette = backdrop.palette();
        palette.setColor(QPalette::Window, Qt::white);
        backdrop.setPalette(palette);
        backdrop.show();
        if (!QTest::qWaitForWindowExposed(&backdrop)) {
            return {};
        }
        return backdrop.screen()->grabWindow(backdrop.winId()).toImage();
    }
};

QImage Render(const QString &text, const QSize &size = QSize(80, 24), bool wordWrap = false,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    LabelOnBackdrop fixture(size, wordWrap, align);
    fixture.label.setText(text);
    return fixture.rendered();
}

QImage Shown(const QString &text, const QSize &size, bool wordWrap, Qt::Alignment align) {
    LabelOnBackdrop fixture(size, wordWrap, align);
    fixture.label.setText(text);
    return fixture.shown();
}

} // namespace

class tst_AccessKeyLabel : public QObject {
    Q_OBJECT

private slots:
    // What a screen reader hears goes through the label's own accessible interface.
    void initTestCase() { tintaro::InstallAccessibleFactories(); }
    void ampersandMarksAnAccessKey_data();
    void ampersandMarksAnAccessKey();
    void ampersandUnderlinesTheNextCharacter();
    void onlyAMarkedCharacterIsUnderlined_data();
    void onlyAMarkedCharacterIsUnderlined();
    void assistiveToolsHearTheTextAsItReads();
    void sizesItselfKeepingTheEdgeItIsAlignedTo_data();
    void sizesItselfKeepingTheEdgeItIsAlignedTo();
    void crLfBreaksTheLine();
    void fixedBoxDrawsOnlyWhatFits();
    void wrapsARunWithoutSpacesAnywhere_data();
    void wrapsARunWithoutSpacesAnywhere();
    void wrapsAtASpaceWhereOneFits();
    void wrappedTextBreaksAtEachCrLf();
    void wrappedTextFollowsChangesOfTextSizeAndFont();
    void wrappedLinesSitWhereThePainterPutsThem();
    void drawsTheSameInARightToLeftApplication_data();
    void drawsTheSameInARightToLeftApplication();
    void eachWrappedLineReadsInItsOwnDirection();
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

void tst_AccessKeyLabel::onlyAMarkedCharacterIsUnderlined_data() {
    QTest::addColumn<bool>("wordWrap");
    QTest::newRow("on one line") << false;
    // The text panel's way, where the marks are found again for the laid-out lines.
    QTest::newRow("wrapped") << true;
}

// None of these glyphs reaches below the baseline, so ink there is an underline. The bottom right
// corner is background.
void tst_AccessKeyLabel::onlyAMarkedCharacterIsUnderlined() {
    QFETCH(bool, wordWrap);
    const QFontMetrics metrics = AccessKeyLabel().fontMetrics();
    const int belowBaseline = metrics.leading() + metrics.ascent() + 1;
    const auto underlined = [wordWrap, belowBaseline](const QString &text) {
        const QImage image = Render(text, QSize(80, 24), wordWrap);
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        for (int y = belowBaseline; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != background) {
                    return true;
                }
            }
        }
        return false;
    };
    QVERIFY(underlined("A&B"));
    QVERIFY(!underlined("A&&B"));
    QVERIFY(!underlined("AB"));
}

// The name read out is what the screen shows, not the marks that underline a key.
void tst_AccessKeyLabel::assistiveToolsHearTheTextAsItReads() {
    AccessKeyLabel label;
    label.setText("Tom && &Jerry");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), "Tom & Jerry");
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

    // Nor may anything the box shows go: down to the line that its bottom edge cuts through, it
    // draws what a box tall enough for the text draws there. The lines are short enough not to
    // wrap, and the box wide enough to hold many characters on each.
    const int spacing = AccessKeyLabel().fontMetrics().lineSpacing();
    const QRect cutMidLine(0, 0, 200, 3 * spacing + spacing / 2);
    const QSize tall(cutMidLine.width(), 40 * spacing);
    QString shortLines;
    for (int i = 0; i < 100; ++i) {
        shortLines += QString("line %1\r\n").arg(i);
    }
    QCOMPARE(Render(shortLines, cutMidLine.size(), true),
             Render(shortLines, tall, true).copy(cutMidLine));
    QCOMPARE(Render(longLine, cutMidLine.size(), true),
             Render(longLine.first(2000), tall, true).copy(cutMidLine));
}

namespace {

// The rows of an image that hold ink, grouped into runs: one per line of text. The bottom right
// corner is background.
int InkedLines(const QImage &image) {
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x) {
            inked = image.pixel(x, y) != background;
        }
        lines += inked && !inLine;
        inLine = inked;
    }
    return lines;
}

} // namespace

void tst_AccessKeyLabel::wrapsARunWithoutSpacesAnywhere_data() {
    QTest::addColumn<QString>("run");
    QTest::newRow("url") << "https://example.com/a/long/path/to/index.html?query=1";
    QTest::newRow("letters") << QString("W").repeated(30);
    QTest::newRow("digits and an access key")
        << QString("8").repeated(20) + "&&" + QString("8").repeated(20);
    QTest::newRow("japanese") << "日本語の文章には単語の間に空白がありません";
}

void tst_AccessKeyLabel::wrapsARunWithoutSpacesAnywhere() {
    QFETCH(QString, run);
    const QSize box(60, 200);
    // On one line the run would go on past the right edge; at this width it takes several.
    QVERIFY(InkedLines(Render(run, box, true)) >= 3);
}

void tst_AccessKeyLabel::wrapsAtASpaceWhereOneFits() {
    // Each word fits the box alone but not both together: the break comes at the space.
    const QString words = "WWWW MMMM";
    AccessKeyLabel probe;
    const int width = probe.fontMetrics().horizontalAdvance("WWWW") + 4;
    QVERIFY(probe.fontMetrics().horizontalAdvance(words) > width);
    const QSize box(width, 60);
    QCOMPARE(Render(words, box, true), Render("WWWW\r\nMMMM", box, true));
}

// The text panel wraps, and its lines end in CR LF: each ends a line however wide the box.
void tst_AccessKeyLabel::wrappedTextBreaksAtEachCrLf() {
    const QSize wide(200, 80);
    QCOMPARE(InkedLines(Render("abc\r\ndef\r\n\r\nghi", wide, true)), 3);
    QCOMPARE(Render("abc\r\ndef", wide, true), Render("abc\ndef", wide, true));
}

// The wrapped lines are kept between paints; whatever they depend on lays them out anew.
void tst_AccessKeyLabel::wrappedTextFollowsChangesOfTextSizeAndFont() {
    LabelOnBackdrop fixture(QSize(200, 100), true);
    AccessKeyLabel &label = fixture.label;
    label.resize(60, 60);
    const auto shot = [&fixture] {
        return fixture.rendered();
    };
    label.setText("first words here");
    shot();

    label.setText("other &text now");
    QCOMPARE(shot(), Render("other &text now", QSize(60, 60), true));
    label.resize(120, 60);
    QCOMPARE(shot(), Render("other &text now", QSize(120, 60), true));
    QFont bigger = label.font();
    bigger.setPixelSize(30);
    label.setFont(bigger);
    QVERIFY(shot() != Render("other &text now", QSize(120, 60), true));
}

// The font's leading goes between lines only, as QPainter::drawText (and so QLabel) puts it; the
// design's faces have none, so a face that has some shows where it goes.
void tst_AccessKeyLabel::wrappedLinesSitWhereThePainterPutsThem() {
    QFont font;
    for (const QString &family : QFontDatabase::families()) {
        font = QFont(family, 12);
        if (QFontMetricsF(font).leading() >= 1) {
            break;
        }
    }
    if (QFontMetricsF(font).leading() < 1) {
        const char *why = "no installed face has a leading (fonts-urw-base35 has)";
        if (qEnvironmentVariable("TINTARO_REQUIRE_ALL_TESTS") == u"1") {
            QFAIL(why);
        }
        QSKIP(why);
    }
    const QSize box(120, 80);
    const QString text = "abc\r\ndef ghi\r\njkl";

    LabelOnBackdrop fixture(box, true);
    fixture.label.setFont(font);
    fixture.label.setText(text);
    const QImage wrapped = fixture.rendered();

    QImage painted(box, QImage::Format_RGB32);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(0, 0), box), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString(text).replace("\r\n", "\n"));
    painter.end();
    QCOMPARE(wrapped, painted);
}

// An Arabic or Hebrew translation of Qt turns the application right to left; a label in a window
// kept left to right must not follow it, neither in its alignment nor in the order of its text.
void tst_AccessKeyLabel::drawsTheSameInARightToLeftApplication_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<int>("align");
    // Sized to its text, a value label's fraction of a pixel shows which edge the text keeps.
    QTest::newRow("right-aligned value") << "255" << false << int(Qt::AlignRight);
    QTest::newRow("left-aligned caption") << "R" << false << int(Qt::AlignLeft);
    QTest::newRow("wrapped Japanese ending in 。")
        << "text.txtが存在しません。\r\n新たに作成し、その中に任意の文字を打てば、この欄に表示"
           "されます。"
        << true << int(Qt::AlignLeft);
    QTest::newRow("wrapped Arabic and Latin lines, an access key on the second")
        << "شكرا abc!\r\nabc &def (1)" << true << int(Qt::AlignLeft);
}

void tst_AccessKeyLabel::drawsTheSameInARightToLeftApplication() {
    QFETCH(QString, text);
    QFETCH(bool, wordWrap);
    QFETCH(int, align);
    const QSize box(wordWrap ? 177 : 40, wordWrap ? 120 : 24);
    const Qt::Alignment alignment = Qt::Alignment(align) | Qt::AlignTop;
    const QImage leftToRight = Shown(text, box, wordWrap, alignment);
    QVERIFY(!leftToRight.isNull());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const QImage inRightToLeft = Shown(text, box, wordWrap, alignment);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(inRightToLeft, leftToRight);
}

// Each line of a text is a paragraph of its own, as in any plain text file: an Arabic line reads
// from the right even below a Latin one, and is still drawn from the left edge.
void tst_AccessKeyLabel::eachWrappedLineReadsInItsOwnDirection() {
    const QSize box(120, 60);
    const QString arabic = "شكرا abc";
    const QImage alone = Render(arabic, box, true);
    const QImage below = Render("abc\r\n" + arabic, box, true);
    // The Arabic line of "below" is "alone" moved down by one line.
    bool found = false;
    for (int dy = 1; dy < box.height() / 2 && !found; ++dy) {
        found = below.copy(0, dy, box.width(), box.height() - dy) ==
                alone.copy(0, 0, box.width(), box.height() - dy);
    }
    QVERIFY2(found, "the second line is not drawn as the same line alone");
    // Right to left, the Latin word comes first from the left: drawn as a left-to-right line that
    // holds the Arabic word in a right-to-left isolate after it.
    QCOMPARE(alone, Render(u"abc \u2067شكرا\u2069"_qs, box, true));
    // Drawn from the left edge, and nowhere near the right one.
    const QRgb background = alone.pixel(box.width() - 1, box.height() - 1);
    int left = box.width(), right = -1;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            if (alone.pixel(x, y) != background) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    QVERIFY2(left <= 3, qPrintable(QString("the line starts at x = %1").arg(left)));
    QVERIFY2(right < box.width() - 20, qPrintable(QString("the line ends at x = %1").arg(right)));
}

QTEST_MAIN(tst_AccessKeyLabel)
#include "tst_accesskeylabel.moc"
