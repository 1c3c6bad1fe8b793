#include "window/AccessKeyLabel.h"
#include "window/Form1.h"
#include "window/Translations.h"
#include "window/tests/FindControl.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <memory>

using tintaro::AccessKeyLabel;
using tintaro::Form1;

class tst_Form1Contrast : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void descriptionAndOpenTooltipFollowTheBars();
    void nearestColourIsOfferedExactlyWhenAaNormalTextFails_data();
    void nearestColourIsOfferedExactlyWhenAaNormalTextFails();
    void copiesTheBoxesAsCssFromMenuAndShortcut();
    void japaneseLocaleTranslatesQtAndTheAddedTexts();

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
    // Hovering rests the pointer on a point of the window, as the desktop reports it.
    void hover(QWidget *widget, QPoint at) const {
        QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &help);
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
                            "AAA large text: passes");

    // Pure red text on black: 5.25:1, enough for AA but not for AAA normal text.
    pressKey("Hs5", Qt::Key_Home);
    pressKey("Hs6", Qt::Key_Home);
    QCOMPARE(description(), "Contrast 5.25:1\n"
                            "AA normal text: passes\n"
                            "AA large text: passes\n"
                            "AAA normal text: fails\n"
                            "AAA large text: passes");

    // The pointer rests on the background while the keyboard works Hs1; the tooltip says the same.
    auto *bgRed = findControl<QScrollBar>("Hs1");
    bgRed->setFocus();
    hover(form, {2, form->height() - 3});
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), description());
    // It stays while the pointer rests: a tooltip told to hide goes only after 300 ms.
    QTest::qWait(400);
    QVERIFY(QToolTip::isVisible());

    // A key step under the resting pointer: the background goes to #FF0000, the same red as the
    // text, and the open tooltip follows with the nearest passing red, which only darker reaches.
    QTest::keyClick(bgRed, Qt::Key_End);
    const QString sameRed = "Contrast 1.00:1\n"
                            "AA normal text: fails\n"
                            "AA large text: fails\n"
                            "AAA normal text: fails\n"
                            "AAA large text: fails\n"
                            "Nearest text colour for AA normal text: #370000 (darker)";
    QCOMPARE(description(), sameRed);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), sameRed);
    // Nothing on the window moved towards the hint.
    QCOMPARE(findControl<QScrollBar>("Hs4")->value(), 255);
    QCOMPARE(findControl<QLineEdit>("Text2")->text(), "FF0000");

    // The text panel is part of the preview; the bars are not.
    QToolTip::hideText();
    auto *panel = findControl<AccessKeyLabel>("Label17");
    hover(panel, panel->rect().center());
    QTRY_VERIFY(QToolTip::isVisible());
    // Below it the panel may say where text.txt can go.
    QVERIFY(QToolTip::text().startsWith(sameRed));
    auto *bar = findControl<QScrollBar>("Hs2");
    hover(bar, bar->rect().center());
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
    QCOMPARE(description().contains("\nNearest text colour for AA normal text: #"), offered);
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
    // The standard entries all stay, then a separator and the one entry added.
    const QStringList entries = menuEntries(menu);
    QCOMPARE(entries.size(), standardEntries().size() + 2);
    QCOMPARE(entries.mid(0, standardEntries().size()), standardEntries());
    QVERIFY(entries.contains("Select All\tCtrl+A"));
    QCOMPARE(entries.at(entries.size() - 2), QString());
    QAction *copyCss = menu->actions().last();
    QCOMPARE(copyCss->text(), "Copy as CSS");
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

    delete form;
    form = new Form1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    QVERIFY2(description().startsWith(QStringLiteral("コントラスト比 21.00:1\nAA ")),
             qPrintable(description()));
    QVERIFY(!description().contains(QLatin1String("passes")));
    QMenu *menu = openText3Menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().last()->text(), QStringLiteral("CSS としてコピー"));
    // Qt's own entries, from Qt's own Japanese catalogue.
    const QStringList entries = menuEntries(menu);
    menu->close();
    QVERIFY2(!entries.contains("Select All\tCtrl+A"), qPrintable(entries.join(u'|')));
    QVERIFY2(entries.contains(QStringLiteral("すべてを選択\tCtrl+A")),
             qPrintable(entries.join(u'|')));
    // The design's captions stay as they are.
    QCOMPARE(findControl<AccessKeyLabel>("Label13")->text(), "BGCOLOR");
}

QTEST_MAIN(tst_Form1Contrast)
#include "tst_form1_contrast.moc"
