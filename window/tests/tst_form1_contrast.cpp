// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/Translations.h"
#include "window/AccessKeyLabel.h"
#include "window/AccessibleFactories.h"
#include "window/Form1.h"
#include "window/tests/FindControl.h"
#include "window/tests/MenuAccessKeys.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <memory>

using tintaro::AccessKeyLabel;
using tintaro::Form1;

class tst_Form1Contrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void descriptionAndOpenTooltipFollowTheBars();
    void nearestColourIsOfferedExactlyWhenAaNormalTextFails_data();
    void nearestColourIsOfferedExactlyWhenAaNormalTextFails();
    void copiesTheBoxesAsCssFromMenuAndShortcut();
    void japaneseLocaleTranslatesQtAndTheAddedTexts();
    void rightToLeftLanguageTurnsTheMenuButNotTheWindow();

private:
    template <typename T> T *findControl(const QString &name) const {
        return tintaro::FindControl<T>(form, name);
    }
    void pressKey(const char *bar, Qt::Key key) const {
        QScrollBar *b = findControl<QScrollBar>(QLatin1String(bar));
        b->setFocus();
        QTest::keyClick(b, key);
    }
    QString description() const {
        return QAccessible::queryAccessibleInterface(form)->text(QAccessible::Description);
    }
    // Hovering rests the pointer on a point of the window, as the desktop reports it. Whether the
    // window took the event: only then does Qt keep tooltips awake for the next hover.
    bool hover(QWidget *widget, QPoint at) const {
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
        return help.isAccepted();
    }
    QMenu *openText3Menu() const {
        auto *text3 = findControl<QLineEdit>("Text3");
        const QPoint at = text3->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, text3->mapToGlobal(at));
        QApplication::sendEvent(text3, &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    static QStringList menuEntries(const QMenu *menu) {
        QStringList texts;
        for (const QAction *a : menu->actions()) {
            texts << a->text();
        }
        return texts;
    }
    QStringList standardEntries() const {
        const std::unique_ptr<QMenu> menu(
            findControl<QLineEdit>("Text3")->createStandardContextMenu());
        return menuEntries(menu.get());
    }

    Form1 *form = nullptr;
};

void tst_Form1Contrast::initTestCase() {
    // As main() does, before the first widget.
    tintaro::InstallAccessibleFactories();
}

void tst_Form1Contrast::init() {
    form = new Form1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void tst_Form1Contrast::cleanup() {
    QToolTip::hideText();
    delete form;
    form = nullptr;
}

void tst_Form1Contrast::descriptionAndOpenTooltipFollowTheBars() {
    QCOMPARE(description(), "Contrast 21.00:1\n"
                            "AA normal text: passes\n"
                            "AA large text: passes\n"
                            "AAA normal text: passes\n"
                            "AAA large text: passes\n"
                            "Non-text contrast: passes\n"
                            "APCA Lc -107.9: suits body text");

    // Pure red text on black: 5.25:1, enough for AA but not for AAA normal text.
    pressKey("Hs5", Qt::Key_Home);
    pressKey("Hs6", Qt::Key_Home);
    QCOMPARE(description(), "Contrast 5.25:1\n"
                            "AA normal text: passes\n"
                            "AA large text: passes\n"
                            "AAA normal text: fails\n"
                            "AAA large text: passes\n"
                            "Non-text contrast: passes\n"
                            "APCA Lc -37.5: suits other non-body text");

    // The pointer rests on the background while the keyboard works Hs1; the tooltip says the same.
    auto *bgRed = findControl<QScrollBar>("Hs1");
    bgRed->setFocus();
    QVERIFY(hover(form, {2, form->height() - 3}));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), description());
    // It stays while the pointer rests: a tooltip told to hide goes only after 300 ms.
    QTest::qWait(400);
    QVERIFY(QToolTip::isVisible());

    // A key step under the resting pointer: the background goes to #FF0000, the same red as the
    // text, and the open tooltip follows, first while the nearest readable colours are worked out
    // on their own thread, then with them: for either colour a dark red.
    QTest::keyClick(bgRed, Qt::Key_End);
    const QString sameRed = "Contrast 1.00:1\n"
                            "AA normal text: fails\n"
                            "AA large text: fails\n"
                            "AAA normal text: fails\n"
                            "AAA large text: fails\n"
                            "Non-text contrast: fails\n"
                            "Nearest readable text colour: #370100 (ΔE_OK 0.449)\n"
                            "Nearest readable background colour: #370100 (ΔE_OK 0.449)\n"
                            "APCA Lc 0.0: too low for text";
    QTRY_COMPARE(description(), sameRed);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), sameRed);
    // Nothing on the window moved towards the hint.
    QCOMPARE(findControl<QScrollBar>("Hs4")->value(), 255);
    QCOMPARE(findControl<QLineEdit>("Text2")->text(), "FF0000");

    // The text panel is part of the preview; the bars are not.
    QToolTip::hideText();
    auto *panel = findControl<AccessKeyLabel>("Label17");
    QVERIFY(hover(panel, panel->rect().center()));
    QTRY_VERIFY(QToolTip::isVisible());
    // Below it the panel may say where text.txt can go.
    QVERIFY(QToolTip::text().startsWith(sameRed));
    auto *bar = findControl<QScrollBar>("Hs2");
    QVERIFY(!hover(bar, bar->rect().center()));
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_Form1Contrast::nearestColourIsOfferedExactlyWhenAaNormalTextFails_data() {
    QTest::addColumn<int>("grey"); // all three background channels; the text stays white
    QTest::addColumn<QString>("levels");
    QTest::addColumn<bool>("offered");
    QTest::newRow("AA passes") << 0x76 << "Contrast 4.54:1\nAA normal text: passes\n" << false;
    QTest::newRow("only AA large passes")
        << 0x77 << "Contrast 4.47:1\nAA normal text: fails\nAA large text: passes\n"
        << true;
    QTest::newRow("all fail") << 0x95 << "Contrast 2.99:1\nAA normal text: fails\n" << true;
}

void tst_Form1Contrast::nearestColourIsOfferedExactlyWhenAaNormalTextFails() {
    QFETCH(int, grey);
    QFETCH(QString, levels);
    QFETCH(bool, offered);
    for (const char *bar : {"Hs1", "Hs2", "Hs3"}) {
        findControl<QScrollBar>(QLatin1String(bar))->setValue(grey);
    }
    QVERIFY2(description().startsWith(levels), qPrintable(description()));
    // The search runs on its own thread; the summary names both colours once it is done.
    if (offered) {
        QTRY_VERIFY(description().contains("\nNearest readable background colour: #"));
    }
    QCOMPARE(description().contains("\nNearest readable text colour: #"), offered);
}

void tst_Form1Contrast::copiesTheBoxesAsCssFromMenuAndShortcut() {
    QClipboard *clipboard = QGuiApplication::clipboard();
    pressKey("Hs3", Qt::Key_End);
    // A hand-edited code goes into the CSS as it goes into the tag.
    auto *text2 = findControl<QLineEdit>("Text2");
    text2->setFocus();
    text2->selectAll();
    QTest::keyClicks(text2, "abc");

    clipboard->clear();
    QMenu *menu = openText3Menu();
    QVERIFY(menu);
    // The standard entries all stay, then a separator and the one entry added, with its key.
    const QStringList entries = menuEntries(menu);
    const qsizetype standard = standardEntries().size();
    QCOMPARE(entries.mid(0, standard), standardEntries());
    QVERIFY(entries.contains("Select All\tCtrl+A"));
    QCOMPARE(entries.mid(standard), QStringList({QString(), "Copy &as CSS"}));
    QAction *copyCss = menu->actions().last();
    QCOMPARE(copyCss->shortcut(), QKeySequence("Ctrl+Shift+C"));
    copyCss->trigger();
    menu->close();
    QCOMPARE(clipboard->text(), "body { background-color: #0000FF; color: #abc; }");

    // The shortcut works wherever the focus is: on a bar, or in a box that takes typing.
    pressKey("Hs1", Qt::Key_End);
    for (const char *control : {"Hs1", "Text1"}) {
        clipboard->clear();
        auto *focus = findControl<QWidget>(QLatin1String(control));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard->text(), "body { background-color: #FF00FF; color: #abc; }");
    }
    QCOMPARE(findControl<QLineEdit>("Text1")->text(), "FF00FF");
}

void tst_Form1Contrast::japaneseLocaleTranslatesQtAndTheAddedTexts() {
    tintaro::InstallTranslations(*qApp, QLocale(QLocale::Japanese, QLocale::Japan));
    const auto uninstall = qScopeGuard([] { qDeleteAll(qApp->findChildren<QTranslator *>()); });
    QCOMPARE(qApp->findChildren<QTranslator *>().size(), 2);
    QTemporaryDir configHome;
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    const auto unsetConfigHome = qScopeGuard([] { qunsetenv("XDG_CONFIG_HOME"); });

    delete form;
    form = new Form1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    QVERIFY2(description().startsWith(QStringLiteral("コントラスト比 21.00:1\nAA ")),
             qPrintable(description()));
    QVERIFY(!description().contains(QLatin1String("passes")));
    QMenu *menu = openText3Menu();
    QVERIFY(menu);
    // Qt's own entries, from Qt's own Japanese catalogue.
    const QStringList entries = menuEntries(menu);
    QCOMPARE(entries.last(), QStringLiteral("CSS としてコピー(&A)"));
    menu->close();
    QVERIFY2(!entries.contains("Select All\tCtrl+A"), qPrintable(entries.join(u'|')));
    QVERIFY2(entries.contains(QStringLiteral("すべてを選択\tCtrl+A")),
             qPrintable(entries.join(u'|')));
    // The preview's menu is translated too.
    QContextMenuEvent click(QContextMenuEvent::Mouse, {2, 2}, form->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(form, &click);
    auto *preview = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(preview);
    QCOMPARE(preview->actions().first()->text(), QStringLiteral("画面から背景色を取得(&B)"));
    QCOMPARE(preview->actions().at(1)->text(), QStringLiteral("画面から文字色を取得(&T)"));
    QCOMPARE(preview->actions().at(3)->text(), QStringLiteral("色を貼り付け(&P)"));
    QCOMPARE(preview->actions().last()->text(), QStringLiteral("色覚の見え方(&V)"));
    QCOMPARE(tintaro::MenuAccessKeyProblem(preview), QString());
    preview->close();
    // The hint on where text.txt can go follows the language; the design's message does not.
    auto *panel = findControl<AccessKeyLabel>("Label17");
    QCOMPARE(panel->accessibleDescription(),
             QStringLiteral("text.txtは次のフォルダーに作成できます: ") +
                 QDir(configHome.path()).filePath("tintaro"));
    QVERIFY(panel->text().startsWith(QStringLiteral("text.txtが存在しません。")));
    // The design's captions stay as they are; a view's name in the window's caption is translated.
    QCOMPARE(findControl<AccessKeyLabel>("Label13")->text(), "BGCOLOR");
    QCOMPARE(form->windowTitle(), "Tintaro");
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(findControl<QScrollBar>("Hs1"), Qt::Key_S,
                        Qt::ControlModifier | Qt::ShiftModifier);
    }
    QCOMPARE(form->windowTitle(), QStringLiteral("Tintaro — 2型2色覚"));
    QVERIFY2(description().startsWith(QStringLiteral("色覚の見え方: 2型2色覚\nコントラスト比 ")),
             qPrintable(description()));
}

// An Arabic or Hebrew translation of Qt turns the application right to left.
void tst_Form1Contrast::rightToLeftLanguageTurnsTheMenuButNotTheWindow() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        QVERIFY2(!control->isRightToLeft(), qPrintable(control->objectName()));
    }
    // The arrows move the thumb the way they point.
    auto *bar = tintaro::FindControl<QScrollBar>(&window, "Hs2");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 1);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->value(), 0);

    auto *text3 = tintaro::FindControl<QLineEdit>(&window, "Text3");
    const QPoint at = text3->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, text3->mapToGlobal(at));
    QApplication::sendEvent(text3, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(menu->isRightToLeft());
    menu->close();

    // The preview's menu as well, all of it: half mirrored, it would cut its shortcuts off.
    QContextMenuEvent click(QContextMenuEvent::Mouse, {2, 2}, window.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&window, &click);
    auto *preview = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(preview);
    QVERIFY(preview->isRightToLeft());
    QVERIFY(preview->actions().last()->menu()->isRightToLeft());
    preview->close();
}

QTEST_MAIN(tst_Form1Contrast)
#include "tst_form1_contrast.moc"
