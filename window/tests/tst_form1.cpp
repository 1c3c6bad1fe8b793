// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/TextPanel.h"
#include "window/AccessKeyLabel.h"
#include "window/AccessibleFactories.h"
#include "window/DesignFont.h"
#include "window/Form1.h"
#include "window/tests/FindControl.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using tintaro::AccessKeyLabel;
using tintaro::Form1;

namespace {

const QStringList AllLabels = {
    "Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",
    "Label7",  "Label8",  "Label9",  "Label10", "Label11", "Label12",
    "Label13", "Label14", "Label15", "Label16", "Label17",
};

QStyleOptionSlider StyleOption(const QScrollBar *bar) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal) {
        opt.state |= QStyle::State_Horizontal;
    }
    return opt;
}

// The centre of a part of the bar, where the style itself says that part is.
QPoint CentreOf(const QScrollBar *bar, QStyle::SubControl part) {
    const QStyleOptionSlider opt = StyleOption(bar);
    const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
    return r.center();
}

// Latin text is typed key by key; anything else arrives as a desktop input method commits it.
void Type(QLineEdit *edit, const QString &text) {
    const bool latin1 =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (latin1) {
        QTest::keyClicks(edit, text);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    }
}

enum class Action { ArrowLeft, ArrowRight, TrackLeft, TrackRight, Key };

// Bars that draw only a thin groove and thumb over the window, as KDE's Breeze does; one sheet for
// the tests and the benchmark.
QString SeeThroughBars() {
    QFile sheet(QStringLiteral(TINTARO_SEE_THROUGH_BARS));
    return sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
}

// Bars that cover their box at 0 and leave the track left of the thumb unpainted: whether the
// window shows through depends on the value.
const char SeeThroughLeftOfTheThumb[] = R"(
QScrollBar:horizontal { background: transparent; border: none; height: 17px; margin: 0; }
QScrollBar::handle:horizontal { background: #808080; min-width: 20px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; border: none; background: none; }
QScrollBar::add-page { background: #404040; }
QScrollBar::sub-page { background: none; }
)";

// What the window shows now, as the backing store holds it after the repaints that were asked
// for, and what it would show painted whole.
QImage OnScreen(QWidget *window) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage PaintedWhole(QWidget *window) {
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Action)

class tst_Form1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsBlackWithWhiteTextAndMatchingCodes();
    void createsTheControlsInDesignOrderAndPlace();
    void isAFixedCentredWindowWithoutMinimiseOrMaximise();
    void focusWalksTheBarsThenTheBoxesAndWraps();
    void focusedBarShowsItHasTheFocus_data();
    void focusedBarShowsItHasTheFocus();
    void codesAndTagsFitTheirBoxes_data();
    void codesAndTagsFitTheirBoxes();
    void valuesKeepClearOfTheirBars();

    void completedChangeUpdatesItsGroup_data();
    void completedChangeUpdatesItsGroup();
    void draggedThumbUpdatesOnlyOnRelease();
    void changeThatKeepsTheValueRunsNoHandler_data();
    void changeThatKeepsTheValueRunsNoHandler();
    void typedCodeGoesUnchangedIntoTheTag_data();
    void typedCodeGoesUnchangedIntoTheTag();
    void longPasteGoesIntoTheTagBoxWhole();
    void backgroundPaintsOnlyTheWindowAndTextColourOnlyTheLabels();
    void newBackgroundShowsUnderEveryBarWhateverTheStyle_data();
    void newBackgroundShowsUnderEveryBarWhateverTheStyle();
    void barsThatCoverTheirBoxAreLeftOutOfABackgroundStep();
    void assistiveToolsHearWhatEachControlSets();
    void panelSaysWhereTheMissingFileCanBeCreated();

private:
    template <typename T> T *findControl(const QString &name) const {
        return tintaro::FindControl<T>(form, name);
    }
    QScrollBar *findBar(const QString &name) const { return findControl<QScrollBar>(name); }
    QLineEdit *findBox(const QString &name) const { return findControl<QLineEdit>(name); }
    AccessKeyLabel *findLabel(const QString &name) const {
        return findControl<AccessKeyLabel>(name);
    }
    void expectLabelColours(const QColor &color) const {
        for (const QString &name : AllLabels) {
            QCOMPARE(findLabel(name)->textColor(), color);
        }
    }

    Form1 *form = nullptr;
    // The user's folder for text.txt: empty, so that a file in the real ~/.config can't show.
    QTemporaryDir configHome;
};

void tst_Form1::initTestCase() {
    // As main() does, before the first widget.
    tintaro::InstallAccessibleFactories();
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
}

void tst_Form1::init() {
    form = new Form1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void tst_Form1::cleanup() {
    delete form;
    form = nullptr;
}

void tst_Form1::startsBlackWithWhiteTextAndMatchingCodes() {
    QCOMPARE(form->backColor(), QColor(0, 0, 0));
    expectLabelColours(QColor(255, 255, 255));
    for (const char *name : {"Hs1", "Hs2", "Hs3"}) {
        QCOMPARE(findBar(name)->value(), 0);
    }
    for (const char *name : {"Hs4", "Hs5", "Hs6"}) {
        QCOMPARE(findBar(name)->value(), 255);
    }
    for (const char *name : {"Label1", "Label2", "Label3"}) {
        QCOMPARE(findLabel(name)->text(), "0");
    }
    for (const char *name : {"Label10", "Label11", "Label12"}) {
        QCOMPARE(findLabel(name)->text(), "255");
    }
    QCOMPARE(findBox("Text1")->text(), "000000");
    QCOMPARE(findBox("Text2")->text(), "FFFFFF");
    QCOMPARE(findBox("Text3")->text(), "<BODY BGCOLOR=#000000 TEXT=#FFFFFF>");
    // No text.txt stands beside the test program, so the panel says so.
    QCOMPARE(findLabel("Label17")->text(), tintaro::TextPanelMissingMessage());
    QCOMPARE(findLabel("Label13")->text(), "BGCOLOR");
    QCOMPARE(findLabel("Label14")->text(), "FONTCOLOR");
    QCOMPARE(findLabel("Label15")->text(), "#");
    QCOMPARE(findLabel("Label16")->text(), "#");
    for (const auto &[name, caption] : {std::pair{"Label4", "R"},
                                        {"Label5", "G"},
                                        {"Label6", "B"},
                                        {"Label9", "R"},
                                        {"Label8", "G"},
                                        {"Label7", "B"}}) {
        QCOMPARE(findLabel(name)->text(), caption);
    }
}

void tst_Form1::createsTheControlsInDesignOrderAndPlace() {
    QStringList created;
    for (const QObject *child : form->children()) {
        if (child->isWidgetType()) {
            created << child->objectName();
        }
    }
    const QStringList designOrder = {
        "Text3",   "Text2",   "Text1",   "Hs4",     "Hs5",     "Hs6",     "Hs3",
        "Hs2",     "Hs1",     "Label17", "Label1",  "Label16", "Label15", "Label14",
        "Label13", "Label12", "Label11", "Label10", "Label9",  "Label8",  "Label7",
        "Label6",  "Label5",  "Label4",  "Label3",  "Label2",
    };
    QCOMPARE(created, designOrder);

    // Boxes and bars keep their design rectangles exactly (twips / 15).
    QCOMPARE(findBox("Text3")->geometry(), QRect(16, 8, 297, 19));
    QCOMPARE(findBox("Text2")->geometry(), QRect(256, 200, 57, 18));
    QCOMPARE(findBox("Text1")->geometry(), QRect(256, 104, 57, 18));
    const std::pair<const char *, int> bars[] = {{"Hs1", 56},  {"Hs2", 80},  {"Hs3", 104},
                                                 {"Hs4", 152}, {"Hs5", 176}, {"Hs6", 200}};
    for (const auto &[name, top] : bars) {
        const QScrollBar *bar = findBar(name);
        QCOMPARE(bar->geometry(), QRect(32, top, 169, 17));
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 255);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 5);
    }
    QCOMPARE(findLabel("Label17")->geometry(), QRect(344, 8, 177, 209));
    QVERIFY(findLabel("Label17")->wordWrap());

    // Labels that size themselves keep the edge their alignment names: value columns and "#"
    // end on one right edge, captions start on the design's left edge.
    for (const char *name : {"Label1", "Label2", "Label3", "Label10", "Label11", "Label12"}) {
        QCOMPARE(findLabel(name)->geometry().right() + 1, 232);
    }
    QCOMPARE(findLabel("Label15")->geometry().right() + 1, 256);
    QCOMPARE(findLabel("Label16")->geometry().right() + 1, 256);
    for (const char *name : {"Label4", "Label5", "Label6", "Label7", "Label8", "Label9"}) {
        QCOMPARE(findLabel(name)->x(), 16);
    }
    QCOMPARE(findLabel("Label13")->pos(), QPoint(88, 40));
    QCOMPARE(findLabel("Label14")->pos(), QPoint(80, 136));

    QCOMPARE(findBox("Text3")->font(), tintaro::DesignFont(9.75));
    QCOMPARE(findBox("Text1")->font(), tintaro::DesignFont(9));
    QCOMPARE(findLabel("Label13")->font(), tintaro::DesignFont(9));
    QCOMPARE(findLabel("Label1")->font(), tintaro::DesignFont(12));
    QCOMPARE(findLabel("Label17")->font(), tintaro::DesignFont(12));
    QCOMPARE(form->font(), tintaro::DesignFont(8.25));
    // The face drawn with is the one asked for, not a fallback the font system picked.
    QCOMPARE(QFontInfo(findLabel("Label17")->font()).family(), tintaro::DesignFamily());
    // Every control in the face's regular style, as drawn: only the sizes differ.
    for (const QWidget *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QFontInfo drawn(control->font());
        QVERIFY2(drawn.weight() == QFont::Normal && !drawn.italic() && !drawn.underline() &&
                     !drawn.strikeOut(),
                 qPrintable(control->objectName()));
    }
}

void tst_Form1::isAFixedCentredWindowWithoutMinimiseOrMaximise() {
    QCOMPARE(form->windowTitle(), "Tintaro");
    QCOMPARE(form->size(), QSize(531, 226));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!form->windowIcon().isNull());
    QCOMPARE(form->windowIcon().availableSizes().value(0), QSize(32, 32));

    // The client area is centred, whatever frame a window manager adds.
    const QPointF offCentre =
        QRectF(form->geometry()).center() - QRectF(form->screen()->availableGeometry()).center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QString("%1, %2 off centre").arg(offCentre.x()).arg(offCentre.y())));
}

void tst_Form1::focusWalksTheBarsThenTheBoxesAndWraps() {
    form->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), findBar("Hs1"));
    const QStringList order = {"Hs2", "Hs3", "Hs4", "Hs5", "Hs6", "Text1", "Text2", "Text3", "Hs1"};
    for (const QString &name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "Text3");
}

void tst_Form1::focusedBarShowsItHasTheFocus_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QList<int>>("keys");
    QTest::newRow("after Tab") << "Hs2" << QList<int>{Qt::Key_Tab};
    // The bar that has the focus at start, moved there and back by the very first keys.
    QTest::newRow("first arrow keys") << "Hs1" << QList<int>{Qt::Key_Right, Qt::Key_Left};
    QTest::newRow("first key at the end") << "Hs1" << QList<int>{Qt::Key_Home};
}

void tst_Form1::focusedBarShowsItHasTheFocus() {
    QFETCH(QString, bar);
    QFETCH(QList<int>, keys);
    form->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), findBar("Hs1"));
    QScrollBar *scrollBar = findBar(bar);
    const int value = scrollBar->value();
    const QImage before = scrollBar->grab().toImage();
    for (int key : keys) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    }
    QTRY_VERIFY(scrollBar->hasFocus());
    QCOMPARE(scrollBar->value(), value);
    QVERIFY(scrollBar->grab().toImage() != before);
}

void tst_Form1::codesAndTagsFitTheirBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");

    // The widest pair of hex digits in the boxes' face makes the widest code of all.
    const QFontMetricsF metrics(tintaro::DesignFont(9));
    const QString digits = "0123456789ABCDEF";
    QString widestPair = "00";
    for (QChar high : digits) {
        for (QChar low : digits) {
            const QString pair = QString(high) + low;
            if (metrics.horizontalAdvance(pair) > metrics.horizontalAdvance(widestPair)) {
                widestPair = pair;
            }
        }
    }
    const QString widest = widestPair.repeated(3);
    const QString tag = "<BODY BGCOLOR=#%1 TEXT=#%2>";
    for (const QString &code : {widest, QString("CCCCCC"), QString("DDDDDD"), QString("0DDDDD"),
                                QString("FFFFFF"), QString("BDBDBD")}) {
        QTest::addRow("Text1 %s", qPrintable(code)) << "Text1" << code;
        QTest::addRow("Text2 %s", qPrintable(code)) << "Text2" << code;
        QTest::addRow("Text3 %s on %s", qPrintable(code), qPrintable(code))
            << "Text3" << tag.arg(code, code);
    }
    QTest::newRow("Text3 CCCCCC on black") << "Text3" << tag.arg("CCCCCC", "000000");
}

// A line edit scrolls its text to keep the cursor in view only when the text is wider than its
// box. Drawn the same with the cursor at either end, the text is whole in the box.
void tst_Form1::codesAndTagsFitTheirBoxes() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QLineEdit *edit = findBox(box);
    QVERIFY(!edit->hasFocus());
    edit->setText(text);
    QCOMPARE(edit->text(), text);
    edit->setCursorPosition(int(text.size()));
    const QImage atEnd = edit->grab().toImage();
    edit->setCursorPosition(0);
    const QImage atStart = edit->grab().toImage();
    QVERIFY2(atEnd == atStart, "the text scrolls in its box");
}

// Right-aligned value labels grow to the left; every value leaves background between its ink and
// its bar.
void tst_Form1::valuesKeepClearOfTheirBars() {
    constexpr int Clearance = 3;
    for (const auto &[barName, labelName] : {std::pair{"Hs1", "Label1"}, {"Hs4", "Label10"}}) {
        QScrollBar *bar = findBar(barName);
        const AccessKeyLabel *label = findLabel(labelName);
        const QRect gap(bar->geometry().right() + 1, label->y(), Clearance, label->height());
        for (int value = 0; value <= 255; ++value) {
            bar->setValue(value);
            QCOMPARE(label->text(), QString::number(value));
            QCOMPARE(label->geometry().right() + 1, 232);
            // At a higher scale the gap is as many pixels more. At a fractional one its last
            // device pixel may be shared with the label's first, so only whole ones are read.
            const QImage shot = form->grab(gap.united(label->geometry())).toImage();
            const int gapPixels = int(std::floor(Clearance * shot.devicePixelRatio()));
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < gapPixels; ++x) {
                    QVERIFY2(shot.pixelColor(x, y) == form->backColor(),
                             qPrintable(QString("%1 touches its bar").arg(value)));
                }
            }
        }
    }
}

void tst_Form1::completedChangeUpdatesItsGroup_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("valueLabel");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("bgCode");
    QTest::addColumn<QString>("fontCode");

    const int none = 0;
    QTest::newRow("green arrow right") << "Hs2" << Action::ArrowRight << none << "Label2"
                                       << "1"
                                       << "000100"
                                       << "FFFFFF";
    QTest::newRow("red track right") << "Hs1" << Action::TrackRight << none << "Label1"
                                     << "5"
                                     << "050000"
                                     << "FFFFFF";
    QTest::newRow("blue key right") << "Hs3" << Action::Key << int(Qt::Key_Right) << "Label3"
                                    << "1"
                                    << "000001"
                                    << "FFFFFF";
    QTest::newRow("red key end") << "Hs1" << Action::Key << int(Qt::Key_End) << "Label1"
                                 << "255"
                                 << "FF0000"
                                 << "FFFFFF";
    QTest::newRow("text red track left") << "Hs4" << Action::TrackLeft << none << "Label10"
                                         << "250"
                                         << "000000"
                                         << "FAFFFF";
    QTest::newRow("text green arrow left") << "Hs5" << Action::ArrowLeft << none << "Label11"
                                           << "254"
                                           << "000000"
                                           << "FFFEFF";
    QTest::newRow("green page down") << "Hs2" << Action::Key << int(Qt::Key_PageDown) << "Label2"
                                     << "5"
                                     << "000500"
                                     << "FFFFFF";
    QTest::newRow("text green page up") << "Hs5" << Action::Key << int(Qt::Key_PageUp) << "Label11"
                                        << "250"
                                        << "000000"
                                        << "FFFAFF";
    QTest::newRow("text red key left") << "Hs4" << Action::Key << int(Qt::Key_Left) << "Label10"
                                       << "254"
                                       << "000000"
                                       << "FEFFFF";
    QTest::newRow("text blue key home") << "Hs6" << Action::Key << int(Qt::Key_Home) << "Label12"
                                        << "0"
                                        << "000000"
                                        << "FFFF00";
}

void tst_Form1::completedChangeUpdatesItsGroup() {
    QFETCH(QString, bar);
    QFETCH(Action, action);
    QFETCH(int, key);
    QFETCH(QString, valueLabel);
    QFETCH(QString, value);
    QFETCH(QString, bgCode);
    QFETCH(QString, fontCode);

    QScrollBar *scrollBar = findBar(bar);
    QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);
    switch (action) {
    case Action::ArrowLeft:
        QTest::mouseClick(scrollBar, Qt::LeftButton, {},
                          CentreOf(scrollBar, QStyle::SC_ScrollBarSubLine));
        break;
    case Action::ArrowRight:
        QTest::mouseClick(scrollBar, Qt::LeftButton, {},
                          CentreOf(scrollBar, QStyle::SC_ScrollBarAddLine));
        break;
    case Action::TrackLeft:
        QTest::mouseClick(scrollBar, Qt::LeftButton, {},
                          CentreOf(scrollBar, QStyle::SC_ScrollBarSubPage));
        break;
    case Action::TrackRight:
        QTest::mouseClick(scrollBar, Qt::LeftButton, {},
                          CentreOf(scrollBar, QStyle::SC_ScrollBarAddPage));
        break;
    case Action::Key:
        scrollBar->setFocus();
        QTest::keyClick(scrollBar, Qt::Key(key));
        break;
    }

    QCOMPARE(changes.count(), 1);
    QCOMPARE(findLabel(valueLabel)->text(), value);
    QCOMPARE(findBox("Text1")->text(), bgCode);
    QCOMPARE(findBox("Text2")->text(), fontCode);
    QCOMPARE(findBox("Text3")->text(),
             QString("<BODY BGCOLOR=#%1 TEXT=#%2>").arg(bgCode, fontCode));
    // Each group's colour follows its own code; the other group's stays as it was.
    QCOMPARE(form->backColor(), QColor("#" + bgCode));
    expectLabelColours(QColor("#" + fontCode));
}

void tst_Form1::draggedThumbUpdatesOnlyOnRelease() {
    QScrollBar *bar = findBar("Hs2");
    QSignalSpy changes(bar, &QScrollBar::valueChanged);
    const QPoint grab = CentreOf(bar, QStyle::SC_ScrollBarSlider);
    const QPoint target = CentreOf(bar, QStyle::SC_ScrollBarAddLine) - QPoint(30, 0);

    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    for (int x = grab.x() + 5; x <= target.x(); x += 5) {
        QTest::mouseMove(bar, QPoint(x, grab.y()));
    }
    QVERIFY(bar->sliderPosition() > 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(findLabel("Label2")->text(), "0");
    QCOMPARE(findBox("Text1")->text(), "000000");
    QCOMPARE(form->backColor(), QColor(0, 0, 0));

    QTest::mouseRelease(bar, Qt::LeftButton, {}, target);
    QCOMPARE(changes.count(), 1);
    const int green = bar->value();
    QVERIFY(green > 0);
    QCOMPARE(findLabel("Label2")->text(), QString::number(green));
    QCOMPARE(form->backColor(), QColor(0, green, 0));
    QCOMPARE(findBox("Text1")->text(),
             QString("00%1").arg(green, 2, 16, QChar('0')).toUpper() + "00");
}

void tst_Form1::changeThatKeepsTheValueRunsNoHandler_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("part");
    QTest::newRow("text red at 255, right arrow") << "Hs4" << int(QStyle::SC_ScrollBarAddLine);
    QTest::newRow("red at 0, left arrow") << "Hs1" << int(QStyle::SC_ScrollBarSubLine);
}

void tst_Form1::changeThatKeepsTheValueRunsNoHandler() {
    QFETCH(QString, bar);
    QFETCH(int, part);
    // Something the handler would overwrite shows whether it ran.
    findBox("Text3")->setText("typed");
    findBox("Text1")->setText("typed");
    findBox("Text2")->setText("typed");

    QScrollBar *scrollBar = findBar(bar);
    QSignalSpy changes(scrollBar, &QScrollBar::valueChanged);
    QTest::mouseClick(scrollBar, Qt::LeftButton, {}, CentreOf(scrollBar, QStyle::SubControl(part)));

    QCOMPARE(changes.count(), 0);
    QCOMPARE(findBox("Text3")->text(), "typed");
    QCOMPARE(findBox("Text1")->text(), "typed");
    QCOMPARE(findBox("Text2")->text(), "typed");
}

void tst_Form1::typedCodeGoesUnchangedIntoTheTag_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("tag");

    QTest::newRow("text code, background moves") << "Text2"
                                                 << "abc"
                                                 << "Hs1"
                                                 << "abc"
                                                 << "<BODY BGCOLOR=#010000 TEXT=#abc>";
    QTest::newRow("background code, text moves") << "Text1"
                                                 << "#12"
                                                 << "Hs4"
                                                 << "#12"
                                                 << "<BODY BGCOLOR=##12 TEXT=#FEFFFF>";
    QTest::newRow("japanese") << "Text2"
                              << "赤い"
                              << "Hs2"
                              << "赤い"
                              << "<BODY BGCOLOR=#000100 TEXT=#赤い>";
    QTest::newRow("longer than the box takes") << "Text2"
                                               << "1234567"
                                               << "Hs3"
                                               << "123456"
                                               << "<BODY BGCOLOR=#000001 TEXT=#123456>";
    // Characters are counted, not UTF-16 units, and none is ever cut in half.
    QTest::newRow("emoji as the sixth character") << "Text1"
                                                  << "abcde😀"
                                                  << "Hs5"
                                                  << "abcde😀"
                                                  << "<BODY BGCOLOR=#abcde😀 TEXT=#FFFEFF>";
    QTest::newRow("emoji as the seventh character") << "Text1"
                                                    << "abcdef😀"
                                                    << "Hs6"
                                                    << "abcdef"
                                                    << "<BODY BGCOLOR=#abcdef TEXT=#FFFFFE>";
    QTest::newRow("six emoji") << "Text2"
                               << "😀😀😀😀😀😀😀"
                               << "Hs1"
                               << "😀😀😀😀😀😀"
                               << "<BODY BGCOLOR=#010000 TEXT=#😀😀😀😀😀😀>";
}

void tst_Form1::typedCodeGoesUnchangedIntoTheTag() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, bar);
    QFETCH(QString, kept);
    QFETCH(QString, tag);

    QLineEdit *edit = findBox(box);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    Type(edit, typed);
    // Typing alone changes no colour and no tag.
    QCOMPARE(findBox("Text3")->text(), "<BODY BGCOLOR=#000000 TEXT=#FFFFFF>");
    QCOMPARE(form->backColor(), QColor(0, 0, 0));

    QScrollBar *scrollBar = findBar(bar);
    const QStyle::SubControl arrow =
        scrollBar->value() == 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine;
    QTest::mouseClick(scrollBar, Qt::LeftButton, {}, CentreOf(scrollBar, arrow));

    QCOMPARE(edit->text(), kept);
    QCOMPARE(findBox("Text3")->text(), tag);
    if (box == "Text2") {
        expectLabelColours(QColor(255, 255, 255));
    } else {
        QCOMPARE(form->backColor(), QColor(0, 0, 0));
    }
}

void tst_Form1::longPasteGoesIntoTheTagBoxWhole() {
    QString text;
    for (int i = 0; text.size() < 100000; ++i) {
        text += QString("<P>%1 段落</P>").arg(i);
    }
    QApplication::clipboard()->setText(text);
    QLineEdit *tag = findBox("Text3");
    tag->setFocus();
    tag->selectAll();
    tag->paste();
    QCOMPARE(tag->text().size(), text.size());
    QCOMPARE(tag->text(), text);

    // It stays until the next change of a scroll bar replaces it.
    QTest::mouseClick(findBar("Hs2"), Qt::LeftButton, {},
                      CentreOf(findBar("Hs2"), QStyle::SC_ScrollBarAddLine));
    QCOMPARE(tag->text(), "<BODY BGCOLOR=#000100 TEXT=#FFFFFF>");
}

void tst_Form1::backgroundPaintsOnlyTheWindowAndTextColourOnlyTheLabels() {
    const QRect barBox = findBar("Hs2")->geometry();
    const QImage barOnBlack = form->grab(barBox).toImage();
    QScrollBar *bgRed = findBar("Hs1");
    bgRed->setFocus();
    QTest::keyClick(bgRed, Qt::Key_End);
    QScrollBar *fontRed = findBar("Hs4");
    fontRed->setFocus();
    QTest::keyClick(fontRed, Qt::Key_Home);

    const QImage shot = form->grab().toImage();
    const QColor red(255, 0, 0);
    QCOMPARE(shot.pixelColor(2, 2), red);
    QCOMPARE(shot.pixelColor(form->width() - 3, form->height() - 3), red);

    // A text box (past the end of its code) and a scroll-bar track keep the desktop's own colours.
    const QRect text1 = findBox("Text1")->geometry();
    QCOMPARE(shot.pixelColor(text1.right() - 3, text1.center().y()),
             findBox("Text1")->palette().color(QPalette::Base));
    QVERIFY(shot.pixelColor(findBar("Hs2")->geometry().center()) != red);
    // A bar covers its box whole, so the background needs no repaint under it.
    QCOMPARE(shot.copy(barBox), barOnBlack);

    // The "R" caption is drawn in the text colour over the background (its strokes are
    // antialiased, so only their cores are the pure colour).
    const QImage caption = shot.copy(findLabel("Label4")->geometry());
    bool textColourSeen = false;
    for (int y = 0; y < caption.height() && !textColourSeen; ++y) {
        for (int x = 0; x < caption.width() && !textColourSeen; ++x) {
            const QColor c = caption.pixelColor(x, y);
            textColourSeen = c.red() < 64 && c.green() > 192 && c.blue() > 192;
        }
    }
    QVERIFY(textColourSeen);
    QCOMPARE(caption.pixelColor(0, 0), red);
}

void tst_Form1::newBackgroundShowsUnderEveryBarWhateverTheStyle_data() {
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("platform style") << QString();
    const QString seeThrough = SeeThroughBars();
    QVERIFY2(!seeThrough.isEmpty(), TINTARO_SEE_THROUGH_BARS);
    QTest::newRow("see-through bars") << seeThrough;
    QTest::newRow("see-through left of the thumb") << QString::fromLatin1(SeeThroughLeftOfTheThumb);
}

void tst_Form1::newBackgroundShowsUnderEveryBarWhateverTheStyle() {
    QFETCH(QString, styleSheet);
    form->setStyleSheet(styleSheet);
    QCOMPARE(OnScreen(form), PaintedWhole(form));

    // Steps of one bar and then another: the second finds the first with its thumb moved.
    const std::pair<const char *, Qt::Key> steps[] = {
        {"Hs2", Qt::Key_Right},    {"Hs1", Qt::Key_End},  {"Hs2", Qt::Key_Right},
        {"Hs3", Qt::Key_PageDown}, {"Hs1", Qt::Key_Left}, {"Hs3", Qt::Key_Home},
    };
    for (const auto &[name, key] : steps) {
        QScrollBar *bar = findBar(name);
        bar->setFocus();
        QTest::keyClick(bar, key);
        const QImage shown = OnScreen(form);
        QVERIFY2(shown == PaintedWhole(form),
                 qPrintable(QStringLiteral("after %1 on %2 the window shows an old background")
                                .arg(QKeySequence(key).toString(), name)));
    }
}

// Repainting a bar that hides the window behind it would cost its paint for nothing.
void tst_Form1::barsThatCoverTheirBoxAreLeftOutOfABackgroundStep() {
    QScrollBar *moved = findBar("Hs1");
    moved->setFocus();
    QTest::keyClick(moved, Qt::Key_Right);
    OnScreen(form);

    std::vector<std::unique_ptr<PaintCount>> others;
    for (const char *name : {"Hs2", "Hs3", "Hs4", "Hs5", "Hs6"}) {
        others.push_back(std::make_unique<PaintCount>(findBar(name)));
    }
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_End}) {
        QTest::keyClick(moved, key);
        OnScreen(form);
    }
    QCOMPARE(form->backColor(), QColor(255, 0, 0));
    for (const auto &count : others) {
        QCOMPARE(count->count, 0);
    }
}

void tst_Form1::assistiveToolsHearWhatEachControlSets() {
    QCOMPARE(QAccessible::queryAccessibleInterface(form)->role(), QAccessible::Window);
    const std::pair<const char *, const char *> names[] = {
        {"Hs1", "BGCOLOR R"},   {"Hs2", "BGCOLOR G"},     {"Hs3", "BGCOLOR B"},
        {"Hs4", "FONTCOLOR R"}, {"Hs5", "FONTCOLOR G"},   {"Hs6", "FONTCOLOR B"},
        {"Text1", "BGCOLOR #"}, {"Text2", "FONTCOLOR #"}, {"Text3", "BODY"},
    };
    for (const auto &[control, name] : names) {
        QAccessibleInterface *a =
            QAccessible::queryAccessibleInterface(findControl<QWidget>(control));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
    }

    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(findBar("Hs5"));
    QCOMPARE(bar->role(), QAccessible::ScrollBar);
    QCOMPARE(bar->valueInterface()->currentValue().toInt(), 255);
    QCOMPARE(bar->valueInterface()->minimumValue().toInt(), 0);
    QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 255);

    // The value label reads out the value and says which bar it belongs to.
    QAccessibleInterface *value = QAccessible::queryAccessibleInterface(findLabel("Label11"));
    QCOMPARE(value->role(), QAccessible::StaticText);
    QCOMPARE(value->text(QAccessible::Name), "255");
    const auto relations = value->relations(QAccessible::Labelled);
    QVERIFY(std::any_of(relations.begin(), relations.end(),
                        [bar](const auto &r) { return r.first == bar; }));

    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(findLabel("Label17"));
    QCOMPARE(panel->text(QAccessible::Name), findLabel("Label17")->text());
}

void tst_Form1::panelSaysWhereTheMissingFileCanBeCreated() {
    const QString folder = QDir(configHome.path()).filePath("tintaro");
    const QString hint = Form1::textFileHint(folder);
    QVERIFY(hint.contains(folder));
    // Without a usable home there is no folder to name, but still a word on where the file goes.
    const QString withoutHome = Form1::textFileHint({});
    QVERIFY(withoutHome.contains("text.txt") && !withoutHome.contains(u'/'));
    QCOMPARE(findLabel("Label17")->text(), tintaro::TextPanelMissingMessage());
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(findLabel("Label17"));
    QCOMPARE(panel->text(QAccessible::Description), hint);
    // Hovering the panel shows the hint below the contrast figure of the preview.
    AccessKeyLabel *label17 = findLabel("Label17");
    const QPoint at = label17->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, label17->mapToGlobal(at));
    QApplication::sendEvent(label17, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().endsWith(QStringLiteral("\n\n") + hint));
    QToolTip::hideText();

    // Once the file is there, the panel shows it and the hint goes.
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + "/text.txt");
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
    file.close();
    const Form1 withFile;
    auto *label = withFile.findChild<AccessKeyLabel *>("Label17");
    QCOMPARE(label->text(), "mine\r\n");
    QVERIFY(label->accessibleDescription().isEmpty());
    QVERIFY(file.remove());
}

QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
