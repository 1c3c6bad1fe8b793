// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "window/AccessKeyLabel.h"
#include "window/Form1.h"
#include "window/tests/FindControl.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

using tintaro::AccessKeyLabel;
using tintaro::Form1;

class tst_Form1Views : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepsThroughTheViewsDrawingOnlyThePreviewThroughThem_data();
    void stepsThroughTheViewsDrawingOnlyThePreviewThroughThem();
    void menuChoosesAViewThatStepsKeepAndEscapeEnds();

private:
    template <typename T> T *findControl(const char *name) const {
        return tintaro::FindControl<T>(form, QLatin1String(name));
    }
    void nextView() const {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S,
                        Qt::ControlModifier | Qt::ShiftModifier);
    }
    QString description() const {
        return QAccessible::queryAccessibleInterface(form)->text(QAccessible::Description);
    }
    QColor backgroundPixel() const { return form->grab().toImage().pixelColor(2, 2); }
    // The panel shows solid squares, so their cores are the pure text colour however the glyphs'
    // edges are smoothed.
    int panelPixelsOf(const QColor &color) const {
        auto *panel = findControl<AccessKeyLabel>("Label17");
        const QImage shot = form->grab(panel->geometry()).toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                count += shot.pixelColor(x, y) == color;
            }
        }
        return count;
    }
    void verifyLabelsColor(const QColor &color) const {
        for (int i = 1; i <= 17; ++i) {
            const QByteArray name = "Label" + QByteArray::number(i);
            QCOMPARE(findControl<AccessKeyLabel>(name.constData())->textColor(), color);
        }
    }
    // What the bars and the insides of the text boxes show; both paint every pixel of their own.
    QList<QImage> barsAndBoxes() const {
        QList<QImage> shots;
        for (const char *bar : {"Hs1", "Hs2", "Hs3", "Hs4", "Hs5", "Hs6"}) {
            shots << form->grab(findControl<QScrollBar>(bar)->geometry()).toImage();
        }
        for (const char *box : {"Text1", "Text2", "Text3"}) {
            const QRect inside = findControl<QLineEdit>(box)->geometry().adjusted(2, 2, -2, -2);
            shots << form->grab(inside).toImage();
        }
        return shots;
    }
    // The colour-vision views live in the preview's menu, which a right-click on the bare
    // background opens.
    QMenu *openPreviewMenu() const {
        const QPoint at(2, 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, form->mapToGlobal(at));
        QApplication::sendEvent(form, &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    Form1 *form = nullptr;
};

void tst_Form1Views::init() {
    form = new Form1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    findControl<AccessKeyLabel>("Label17")->setText(QStringLiteral("■■■■■■■■"));
    // An orange background behind a steel-blue text, a pair that each view shows differently.
    for (const auto &[bar, value] :
         {std::pair{"Hs1", 0xE0}, std::pair{"Hs2", 0x70}, std::pair{"Hs3", 0x20},
          std::pair{"Hs4", 0x33}, std::pair{"Hs5", 0x66}, std::pair{"Hs6", 0x99}}) {
        findControl<QScrollBar>(bar)->setValue(value);
    }
    findControl<QScrollBar>("Hs1")->setFocus();
}

void tst_Form1Views::cleanup() {
    delete form;
    form = nullptr;
}

// The colours each view shows come from the published matrices, worked out apart from the model
// in Python (see tst_colorvision), and the ratios are those of the simulated pairs, cut to
// hundredths. Five steps come back to normal vision.
void tst_Form1Views::stepsThroughTheViewsDrawingOnlyThePreviewThroughThem_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QString>("seenRatio");

    QTest::newRow("protanopia") << 1 << "Protanopia" << QColor(0x91800E) << QColor(0x50699B)
                                << "1.38:1";
    QTest::newRow("deuteranopia") << 2 << "Deuteranopia" << QColor(0xAC991D) << QColor(0x425F98)
                                  << "2.20:1";
    QTest::newRow("tritanopia") << 3 << "Tritanopia" << QColor(0xF65761) << QColor(0x007278)
                                << "1.75:1";
    QTest::newRow("achromatopsia")
        << 4 << "Achromatopsia" << QColor(0x8F8F8F) << QColor(0x636363) << "1.85:1";
    QTest::newRow("normal again") << 5 << QString() << QColor(0xE07020) << QColor(0x336699)
                                  << QString();
}

void tst_Form1Views::stepsThroughTheViewsDrawingOnlyThePreviewThroughThem() {
    QFETCH(int, steps);
    QFETCH(QString, view);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(QString, seenRatio);

    const QString realDescription = description();
    QVERIFY(realDescription.startsWith("Contrast 1.85:1\n"));
    const QList<QImage> controlsBefore = barsAndBoxes();

    // From a bar and from a text box alike.
    for (int i = 0; i < steps; ++i) {
        if (i == 1) {
            findControl<QLineEdit>("Text1")->setFocus();
        }
        nextView();
    }

    QCOMPARE(backgroundPixel(), background);
    QVERIFY2(panelPixelsOf(text) > 50, qPrintable(text.name()));
    verifyLabelsColor(text);
    QCOMPARE(findControl<QLineEdit>("Text1")->text(), "E07020");
    QCOMPARE(findControl<QLineEdit>("Text2")->text(), "336699");
    QCOMPARE(findControl<QLineEdit>("Text3")->text(), "<BODY BGCOLOR=#E07020 TEXT=#336699>");

    // The focus back where it was, so that only the view could change what the controls show.
    findControl<QScrollBar>("Hs1")->setFocus();
    QVERIFY(barsAndBoxes() == controlsBefore);
    if (view.isEmpty()) {
        QCOMPARE(form->windowTitle(), "Tintaro");
        QCOMPARE(description(), realDescription);
        return;
    }
    QCOMPARE(form->windowTitle(), QStringLiteral("Tintaro — ") + view);
    // The view first, then the real pair's summary, then the pair as this reader sees it.
    QCOMPARE(description(), "Colour vision: " + view + "\n" + realDescription +
                                "\nContrast in this view: " + seenRatio);
}

void tst_Form1Views::menuChoosesAViewThatStepsKeepAndEscapeEnds() {
    QMenu *menu = openPreviewMenu();
    QVERIFY(menu);
    QMenu *views = menu->actions().last()->menu();
    QVERIFY(views);
    QCOMPARE(views->title(), "Colour &vision");
    QStringList entries;
    QStringList checked;
    for (const QAction *a : views->actions()) {
        entries << a->text();
        if (a->isChecked()) {
            checked << a->text();
        }
    }
    QCOMPARE(entries, QStringList({"&Normal vision", "&Protanopia", "&Deuteranopia", "&Tritanopia",
                                   "&Achromatopsia", "", "Ne&xt view"}));
    QCOMPARE(views->actions().last()->shortcut(), QKeySequence("Ctrl+Shift+S"));
    QCOMPARE(checked, QStringList{"&Normal vision"});
    views->actions().at(2)->trigger();
    menu->close();
    QCOMPARE(form->windowTitle(), "Tintaro — Deuteranopia");
    QVERIFY(views->actions().at(2)->isChecked());
    QVERIFY(!views->actions().at(0)->isChecked());

    // A step of a bar shows the new colour through the view and keeps it on; the codes and the
    // copy hold the real colour. #FF7020 is seen as #BCA818.
    QTest::keyClick(findControl<QScrollBar>("Hs1"), Qt::Key_End);
    QCOMPARE(backgroundPixel(), QColor(0xBCA818));
    QCOMPARE(form->windowTitle(), "Tintaro — Deuteranopia");
    QCOMPARE(findControl<QLineEdit>("Text1")->text(), "FF7020");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "body { background-color: #FF7020; color: #336699; }");

    // Escape ends the view at once, from whichever control has the focus; a hand-edited code
    // stays as typed.
    auto *text2 = findControl<QLineEdit>("Text2");
    text2->setFocus();
    text2->selectAll();
    QTest::keyClicks(text2, "abc");
    QTest::keyClick(text2, Qt::Key_Escape);
    QCOMPARE(form->windowTitle(), "Tintaro");
    QCOMPARE(backgroundPixel(), QColor(0xFF7020));
    verifyLabelsColor(QColor(0x336699));
    QVERIFY(panelPixelsOf(QColor(0x336699)) > 50);
    QVERIFY(description().startsWith("Contrast "));
    QCOMPARE(text2->text(), "abc");
    QVERIFY(views->actions().at(0)->isChecked());
}

QTEST_MAIN(tst_Form1Views)
#include "tst_form1_views.moc"
