// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/AccessKeyLabel.h"
#include "window/Form1.h"
#include "window/tests/FindControl.h"
#include "window/tests/MenuAccessKeys.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using tintaro::AccessKeyLabel;
using tintaro::Form1;

class tst_Form1Actions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void previewMenuOpensOnTheBackgroundAndLabelsOnly();
    void menuKeysOpenThePreviewMenuFromTheBarsAndTheBoxesTheirOwn_data();
    void menuKeysOpenThePreviewMenuFromTheBarsAndTheBoxesTheirOwn();
    void pasteSetsWhatTheClipboardNames_data();
    void pasteSetsWhatTheClipboardNames();
    void pasteThatKeepsEveryBarChangesNothing();
    void swapExchangesTheGroups();
    void nearestMovesTheTextToTheHintsColourOnlyWhenItFails();
    void copiesTheSampleAsHtmlInTheRealColours();
    void pasteReadsTheSampleBackAndClearsARefusal();

private:
    template <typename T> T *findControl(const QString &name) const {
        return tintaro::FindControl<T>(form, name);
    }
    QLineEdit *box(const char *name) const { return findControl<QLineEdit>(QLatin1String(name)); }
    // The bars are moved as a user moves them, so their handlers run as they would.
    void setBars(const char *first, int red, int green, int blue) const {
        const int bar = QByteArray(first).mid(2).toInt();
        for (int i = 0; i < 3; ++i) {
            findControl<QScrollBar>(QStringLiteral("Hs%1").arg(bar + i))
                ->setValue(i == 0   ? red
                           : i == 1 ? green
                                    : blue);
        }
    }
    void pressShortcut(const char *focus, Qt::Key key) const {
        auto *widget = findControl<QWidget>(QLatin1String(focus));
        widget->setFocus();
        QTest::keyClick(widget, key, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // A right-click on a point of the window, as the desktop delivers it to the widget under it.
    QMenu *rightClick(QWidget *widget, QPoint at) const {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    QAction *menuEntry(const QMenu *menu, const QString &text) const {
        for (QAction *a : menu->actions()) {
            if (a->text() == text) {
                return a;
            }
        }
        qFatal("no entry %s", qPrintable(text));
    }

    QTemporaryDir configHome;
    Form1 *form = nullptr;
};

void tst_Form1Actions::initTestCase() {
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    // The panel's sample: markup characters, a run of spaces the copy has to keep, and "&" and
    // "&&", which the panel takes for an access key's mark and one "&", and the sample keeps as
    // written.
    QVERIFY(QDir(configHome.path()).mkpath("tintaro"));
    QFile text(configHome.filePath("tintaro/text.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("<b>Fish & Chips && Peas</b>\r\n  two\n");
}

void tst_Form1Actions::init() {
    form = new Form1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void tst_Form1Actions::cleanup() {
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    QToolTip::hideText();
    delete form;
    form = nullptr;
}

void tst_Form1Actions::previewMenuOpensOnTheBackgroundAndLabelsOnly() {
    const QList<std::pair<QString, QKeySequence>> expected = {
        {"Pick &Background Colour from Screen", QKeySequence("Ctrl+Shift+B")},
        {"Pick &Text Colour from Screen", QKeySequence("Ctrl+Shift+F")},
        {QString(), QKeySequence()},
        {"&Paste Colours", QKeySequence("Ctrl+Shift+V")},
        {"&Swap Background and Text", QKeySequence("Ctrl+Shift+X")},
        {"Use &Nearest Readable Text Colour", QKeySequence("Ctrl+Shift+R")},
        {"Use Nearest Readable Bac&kground Colour", QKeySequence("Ctrl+Shift+G")},
        {QString(), QKeySequence()},
        {"Copy Sample as &HTML", QKeySequence("Ctrl+Shift+H")},
        {"Copy &as CSS", QKeySequence("Ctrl+Shift+C")},
        {QString(), QKeySequence()},
        {"Colour &vision", QKeySequence()},
    };

    // The bare background, a value label and the text panel: the same menu.
    QMenu *menu = rightClick(form, {2, form->height() - 3});
    QVERIFY(menu);
    QList<std::pair<QString, QKeySequence>> entries;
    for (const QAction *a : menu->actions()) {
        entries.append({a->text(), a->shortcut()});
        QVERIFY(a->isSeparator() || a->isShortcutVisibleInContextMenu());
    }
    QCOMPARE(entries, expected);
    QCOMPARE(tintaro::MenuAccessKeyProblem(menu), QString());
    // White on black passes, so there is nothing nearer to go to; the two colours differ.
    QVERIFY(!menuEntry(menu, "Use &Nearest Readable Text Colour")->isEnabled());
    QVERIFY(!menuEntry(menu, "Use Nearest Readable Bac&kground Colour")->isEnabled());
    QVERIFY(menuEntry(menu, "&Swap Background and Text")->isEnabled());
    menu->close();

    for (const char *label : {"Label1", "Label17"}) {
        auto *widget = findControl<AccessKeyLabel>(QLatin1String(label));
        QMenu *again = rightClick(widget, widget->rect().center());
        QCOMPARE(again, menu);
        again->close();
    }

    // White on white: the hint can act and a swap cannot.
    setBars("Hs1", 255, 255, 255);
    QVERIFY(menuEntry(menu, "Use &Nearest Readable Text Colour")->isEnabled());
    QVERIFY(menuEntry(menu, "Use Nearest Readable Bac&kground Colour")->isEnabled());
    QVERIFY(!menuEntry(menu, "&Swap Background and Text")->isEnabled());

    // Over a bar or a box the window leaves the event to the control and its own menu.
    for (const char *control : {"Hs2", "Text1"}) {
        const QWidget *widget = findControl<QWidget>(QLatin1String(control));
        QContextMenuEvent event(QContextMenuEvent::Mouse, widget->geometry().center(),
                                form->mapToGlobal(widget->geometry().center()));
        QApplication::sendEvent(form, &event);
        QVERIFY(!event.isAccepted());
        QVERIFY(!QApplication::activePopupWidget());
    }
}

void tst_Form1Actions::menuKeysOpenThePreviewMenuFromTheBarsAndTheBoxesTheirOwn_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("firstEntry");

    const QKeyCombination shiftF10(Qt::ShiftModifier, Qt::Key_F10);
    const QKeyCombination menuKey(Qt::Key_Menu);
    const QString preview = "Pick &Background Colour from Screen";
    QTest::newRow("Shift+F10 on a bar") << "Hs2" << shiftF10 << preview;
    QTest::newRow("the Menu key on a bar") << "Hs5" << menuKey << preview;
    // The text boxes keep Qt's own menu; the tag box's has Copy as CSS at its end.
    QTest::newRow("Shift+F10 in a code box") << "Text1" << shiftF10 << "&Undo\tCtrl+Z";
    QTest::newRow("the Menu key in the tag box") << "Text3" << menuKey << "&Undo\tCtrl+Z";
}

// Shift+F10 and the Menu key are how a keyboard opens a context menu on every desktop.
void tst_Form1Actions::menuKeysOpenThePreviewMenuFromTheBarsAndTheBoxesTheirOwn() {
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, firstEntry);
    auto *widget = findControl<QWidget>(focus);
    widget->setFocus();
    QTest::keyClick(widget, key.key(), key.keyboardModifiers());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().first()->text(), firstEntry);
    if (focus == "Text3") {
        QCOMPARE(menu->actions().last()->text(), "Copy &as CSS");
    }
    // Where the focus is, so that the eye finds it.
    QVERIFY(menu->geometry().contains(widget->mapToGlobal(widget->rect().center())) ||
            menu->geometry().topLeft() == widget->mapToGlobal(widget->rect().center()));
}

void tst_Form1Actions::pasteSetsWhatTheClipboardNames_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("bgCode");
    QTest::addColumn<QString>("textCode");
    QTest::addColumn<QString>("tooltip");

    // One colour goes to the group with the focus: the FONTCOLOR bars and Text2 mean the text.
    for (const char *focus : {"Hs1", "Hs3", "Text1", "Text3"}) {
        QTest::addRow("alone, focus %s", focus) << "#102030" << focus << "102030"
                                                << "FFFFFF" << QString();
    }
    for (const char *focus : {"Hs4", "Hs6", "Text2"}) {
        QTest::addRow("alone, focus %s", focus) << " rgb(16, 32, 48)\n"
                                                << focus << "000000"
                                                << "102030" << QString();
    }
    // What names its colours sets them wherever the focus is.
    QTest::newRow("tag, focus on the text") << "<body bgcolor=\"#102030\" text=\"#405060\">"
                                            << "Hs5"
                                            << "102030"
                                            << "405060" << QString();
    QTest::newRow("CSS text only, focus on the background") << "p { color: hsl(0, 100%, 50%) }"
                                                            << "Hs2"
                                                            << "000000"
                                                            << "FF0000" << QString();
    QTest::newRow("bare background") << "background: #abc"
                                     << "Hs4"
                                     << "AABBCC"
                                     << "FFFFFF" << QString();
    // Nothing changes, and a tooltip says why.
    QTest::newRow("no colour") << "hello"
                               << "Hs1"
                               << "000000"
                               << "FFFFFF"
                               << "The clipboard holds no colour";
    QTest::newRow("empty clipboard") << ""
                                     << "Hs4"
                                     << "000000"
                                     << "FFFFFF"
                                     << "The clipboard holds no colour";
    QTest::newRow("translucent") << "rgba(16, 32, 48, 0.5)"
                                 << "Text2"
                                 << "000000"
                                 << "FFFFFF"
                                 << "The clipboard's colour is not opaque";
    QTest::newRow("not supported") << "color-mix(in srgb, red, blue)"
                                   << "Hs1"
                                   << "000000"
                                   << "FFFFFF"
                                   << "The clipboard's colour is written in a way Tintaro does not "
                                      "read, such as color-mix() or var()";
    QTest::newRow("several") << "#102030 #405060"
                             << "Hs1"
                             << "000000"
                             << "FFFFFF"
                             << "The clipboard holds several colours without saying which is the "
                                "background and which the text";
}

void tst_Form1Actions::pasteSetsWhatTheClipboardNames() {
    QFETCH(QString, clipboard);
    QFETCH(QString, focus);
    QFETCH(QString, bgCode);
    QFETCH(QString, textCode);
    QFETCH(QString, tooltip);

    QApplication::clipboard()->setText(clipboard);
    pressShortcut(qPrintable(focus), Qt::Key_V);

    QCOMPARE(box("Text1")->text(), bgCode);
    QCOMPARE(box("Text2")->text(), textCode);
    QCOMPARE(box("Text3")->text(), "<BODY BGCOLOR=#" + bgCode + " TEXT=#" + textCode + ">");
    // The bars carry the colour, and their handlers put it on the window.
    const int bgBlue = bgCode.right(2).toInt(nullptr, 16);
    QCOMPARE(findControl<QScrollBar>("Hs3")->value(), bgBlue);
    QCOMPARE(findControl<AccessKeyLabel>("Label3")->text(), QString::number(bgBlue));
    QCOMPARE(form->backColor(), QColor("#" + bgCode));
    QCOMPARE(findControl<AccessKeyLabel>("Label17")->textColor(), QColor("#" + textCode));
    if (tooltip.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tooltip);
    }
    // The focus stays where the user had it.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
}

// A code typed by hand stands until a bar moves, so it shows whether any handler ran.
void tst_Form1Actions::pasteThatKeepsEveryBarChangesNothing() {
    auto *text1 = box("Text1");
    text1->setFocus();
    text1->selectAll();
    QTest::keyClicks(text1, "abc");
    QApplication::clipboard()->setText("<body bgcolor=black text=white>");
    pressShortcut("Text1", Qt::Key_V);
    QCOMPARE(text1->text(), "abc");
    QCOMPARE(box("Text3")->text(), "<BODY BGCOLOR=#000000 TEXT=#FFFFFF>");
    QVERIFY(!QToolTip::isVisible());
}

void tst_Form1Actions::swapExchangesTheGroups() {
    setBars("Hs1", 255, 0, 10);
    setBars("Hs4", 0, 255, 255);
    pressShortcut("Hs2", Qt::Key_X);
    QCOMPARE(box("Text1")->text(), "00FFFF");
    QCOMPARE(box("Text2")->text(), "FF000A");
    QCOMPARE(findControl<AccessKeyLabel>("Label1")->text(), "0");
    QCOMPARE(findControl<AccessKeyLabel>("Label12")->text(), "10");
    QCOMPARE(form->backColor(), QColor(0, 255, 255));
    QCOMPARE(findControl<AccessKeyLabel>("Label9")->textColor(), QColor(255, 0, 10));

    // From a text box too, and back again.
    pressShortcut("Text3", Qt::Key_X);
    QCOMPARE(box("Text3")->text(), "<BODY BGCOLOR=#FF000A TEXT=#00FFFF>");
}

void tst_Form1Actions::nearestMovesTheTextToTheHintsColourOnlyWhenItFails() {
    // Red on red: the summary names #370100 for the text.
    setBars("Hs1", 255, 0, 0);
    setBars("Hs4", 255, 0, 0);
    QTRY_VERIFY(form->accessibleDescription().contains("text colour: #370100 (ΔE_OK 0.449)"));
    pressShortcut("Text1", Qt::Key_R);
    QCOMPARE(box("Text2")->text(), "370100");
    QCOMPARE(findControl<QScrollBar>("Hs4")->value(), 0x37);
    QCOMPARE(findControl<QScrollBar>("Hs5")->value(), 0x01);
    QCOMPARE(box("Text1")->text(), "FF0000");
    QVERIFY(form->accessibleDescription().contains("AA normal text: passes"));
    QVERIFY(!form->accessibleDescription().contains("Nearest"));

    // Now it passes, so the shortcut does nothing: the hand-typed code stays.
    auto *text2 = box("Text2");
    text2->setFocus();
    text2->selectAll();
    QTest::keyClicks(text2, "xyz");
    pressShortcut("Text2", Qt::Key_R);
    QCOMPARE(text2->text(), "xyz");
    pressShortcut("Text2", Qt::Key_G);
    QCOMPARE(box("Text1")->text(), "FF0000");

    // White on #777777 misses AA by a hair; the background moves by the least, to #777676, at
    // once even when the search has not yet answered.
    setBars("Hs4", 255, 255, 255);
    setBars("Hs1", 0x77, 0x77, 0x77);
    pressShortcut("Hs1", Qt::Key_G);
    QCOMPARE(box("Text1")->text(), "777676");
    QCOMPARE(box("Text2")->text(), "FFFFFF");
    QVERIFY(form->accessibleDescription().contains("AA normal text: passes"));
}

void tst_Form1Actions::copiesTheSampleAsHtmlInTheRealColours() {
    setBars("Hs1", 0x10, 0x20, 0x30);
    // A hand-typed code is not what the window shows; the sample takes the bars' colours.
    auto *text2 = box("Text2");
    text2->setFocus();
    text2->selectAll();
    QTest::keyClicks(text2, "00FF00");
    QApplication::clipboard()->clear();
    pressShortcut("Text2", Qt::Key_H);

    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->hasHtml());
    QVERIFY(copied->html().startsWith(
        "<div style=\"background-color: #102030; color: #FFFFFF; font-family: "));
    QVERIFY(copied->html().endsWith(
        "\">&lt;b&gt;Fish &amp; Chips &amp;&amp; Peas&lt;/b&gt;<br>  two</div>"));
    QCOMPARE(copied->text(), "<b>Fish & Chips && Peas</b>\n  two\n");
}

// The sample's markup sets both colours again, though its text names none; and a refusal's tooltip
// goes as soon as a paste applies, not seconds later.
void tst_Form1Actions::pasteReadsTheSampleBackAndClearsARefusal() {
    setBars("Hs1", 0x10, 0x20, 0x30);
    setBars("Hs4", 0xA0, 0xB0, 0xC0);
    pressShortcut("Hs1", Qt::Key_H);
    QVERIFY(QApplication::clipboard()->mimeData()->hasHtml());
    setBars("Hs1", 0, 0, 0);
    setBars("Hs4", 255, 255, 255);

    auto *refused = new QMimeData;
    refused->setText("hello");
    auto *sample = new QMimeData;
    sample->setHtml(QApplication::clipboard()->mimeData()->html());
    sample->setText(QApplication::clipboard()->mimeData()->text());
    QApplication::clipboard()->setMimeData(refused);
    pressShortcut("Hs1", Qt::Key_V);
    QTRY_VERIFY(QToolTip::isVisible());

    QApplication::clipboard()->setMimeData(sample);
    pressShortcut("Hs1", Qt::Key_V);
    QCOMPARE(box("Text3")->text(), "<BODY BGCOLOR=#102030 TEXT=#A0B0C0>");
    // The refusal itself would stay up for four seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);
}

QTEST_MAIN(tst_Form1Actions)
#include "tst_form1_actions.moc"
