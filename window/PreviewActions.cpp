// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/PreviewActions.h"

#include "clipboard/PastedColors.h"
#include "clipboard/SampleHtml.h"
#include "model/ColorCodes.h"
#include "picker/ScreenColorPicker.h"
#include "window/ColorVisionViews.h"
#include "window/PreviewMenu.h"
#include "window/ReadableSuggestions.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QToolTip>

namespace tintaro {

PreviewActions::PreviewActions(QWidget *window, const Controls &controls, const QString &sampleText,
                               ColorVisionViews *views, ReadableSuggestions *suggestions,
                               TrueColors trueColors)
    : QObject(window)
    , window_(window)
    , controls_(controls)
    , sampleText_(sampleText)
    , views_(views)
    , suggestions_(suggestions)
    , trueColors_(std::move(trueColors)) {
    createActions();
}

// The shortcuts work wherever the focus is in the window, so the actions are made with it; the
// menus that show them are made when first opened. The tag box keeps its standard menu and gains
// Copy as CSS.
void PreviewActions::createActions() {
    // The menu's order: picking, then what changes the colours, then what copies them.
    static constexpr Entry entries[] = {
        {QT_TR_NOOP("Pick &Background Colour from Screen"), Qt::Key_B,
         &PreviewActions::pickBgFromScreen, &PreviewActions::pickBgAction_, false},
        {QT_TR_NOOP("Pick &Text Colour from Screen"), Qt::Key_F,
         &PreviewActions::pickFontFromScreen, &PreviewActions::pickFontAction_, false},
        {QT_TR_NOOP("&Paste Colours"), Qt::Key_V, &PreviewActions::pasteColors,
         &PreviewActions::pasteAction_, true},
        {QT_TR_NOOP("&Swap Background and Text"), Qt::Key_X, &PreviewActions::swapColors,
         &PreviewActions::swapAction_, false},
        {QT_TR_NOOP("Use &Nearest Readable Text Colour"), Qt::Key_R,
         &PreviewActions::useNearestTextColor, &PreviewActions::nearestAction_, false},
        {QT_TR_NOOP("Use Nearest Readable Bac&kground Colour"), Qt::Key_G,
         &PreviewActions::useNearestBackgroundColor, &PreviewActions::nearestBgAction_, false},
        {QT_TR_NOOP("Copy Sample as &HTML"), Qt::Key_H, &PreviewActions::copySampleAsHtml,
         &PreviewActions::copyHtmlAction_, true},
        {QT_TR_NOOP("Copy &as CSS"), Qt::Key_C, &PreviewActions::copyAsCss,
         &PreviewActions::copyCssAction_, false},
    };
    for (const Entry &e : entries) {
        auto *action = new QAction(tr(e.text), window_);
        action->setShortcut(Qt::CTRL | Qt::SHIFT | e.key);
        action->setShortcutContext(Qt::WindowShortcut);
        window_->addAction(action);
        connect(action, &QAction::triggered, this, e.act);
        this->*e.action = action;
        if (e.separatorBefore) {
            menuEntries_.append(nullptr);
        }
        menuEntries_.append(action);
    }
    // A held key would ask for a picker again and again.
    pickBgAction_->setAutoRepeat(false);
    pickFontAction_->setAutoRepeat(false);
    menuEntries_.append(nullptr);
    menuEntries_.append(views_->menu()->menuAction());

    // The keys every desktop opens a context menu with. Qt would give the Menu key to the focused
    // bar, whose own menu only scrolls, and Shift+F10 to nothing.
    auto *menuKeys = new QAction(window_);
    menuKeys->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    menuKeys->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(menuKeys);
    connect(menuKeys, &QAction::triggered, this, &PreviewActions::showMenuFromKeyboard);

    controls_.tag->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(controls_.tag, &QWidget::customContextMenuRequested, this,
            &PreviewActions::showTagMenu);
}

void PreviewActions::showMenu(const QPoint &globalPos) {
    // On Wayland the pick entries say, before they are used, when the desktop has no picker.
    screenPicker()->checkAvailability();
    if (!menu_) {
        menu_ = new PreviewMenu(menuEntries_, window_);
    }
    menu_->popup(globalPos);
}

// A text box keeps its own menu, the tag box's with Copy as CSS; from anywhere else the preview's
// opens, at the control that has the focus.
void PreviewActions::showMenuFromKeyboard() {
    QWidget *focus = window_->focusWidget() ? window_->focusWidget() : window_;
    if (auto *box = qobject_cast<QLineEdit *>(focus)) {
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
        QCoreApplication::sendEvent(box, &event);
        return;
    }
    showMenu(focus->mapToGlobal(focus->rect().center()));
}

void PreviewActions::showTagMenu(const QPoint &pos) {
    QMenu *menu = controls_.tag->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own menu, in the desktop's language, reads in that language's direction; made for the
    // text box, it would take the window's.
    menu->setLayoutDirection(QGuiApplication::layoutDirection());
    menu->addSeparator();
    menu->addAction(copyCssAction_);
    menu->popup(controls_.tag->mapToGlobal(pos));
}

void PreviewActions::updateStates(const PairCheck &check) {
    nearestAction_->setEnabled(!check.reachesGoal);
    nearestBgAction_->setEnabled(!check.reachesGoal);
    swapAction_->setEnabled(check.text != check.background);
}

Rgb PreviewActions::backgroundRgb() const {
    const auto &bars = controls_.bgBars;
    return {bars[0]->value(), bars[1]->value(), bars[2]->value()};
}

Rgb PreviewActions::textRgb() const {
    const auto &bars = controls_.fontBars;
    return {bars[0]->value(), bars[1]->value(), bars[2]->value()};
}

// Only the bars' values are set; each bar whose value changes runs its design handler, and one
// that already stands there runs none.
void PreviewActions::setBgBars(Rgb color) {
    controls_.bgBars[0]->setValue(color.red);
    controls_.bgBars[1]->setValue(color.green);
    controls_.bgBars[2]->setValue(color.blue);
}

void PreviewActions::setFontBars(Rgb color) {
    controls_.fontBars[0]->setValue(color.red);
    controls_.fontBars[1]->setValue(color.green);
    controls_.fontBars[2]->setValue(color.blue);
}

ScreenColorPicker *PreviewActions::screenPicker() {
    if (!screenPicker_) {
        screenPicker_ = new ScreenColorPicker(window_);
        connect(screenPicker_, &ScreenColorPicker::picked, this, [this](const QColor &color) {
            const Rgb picked{color.red(), color.green(), color.blue()};
            if (pickForText_) {
                setFontBars(picked);
            } else {
                setBgBars(picked);
            }
        });
        connect(screenPicker_, &ScreenColorPicker::availabilityChanged, this,
                &PreviewActions::updateScreenPickActions);
        screenPicker_->setTrueColors(trueColors_);
        // The loupe's code in the window's own face, as the code boxes show it.
        screenPicker_->setLoupeFont(controls_.bgCode->font());
    }
    return screenPicker_;
}

void PreviewActions::pickBgFromScreen() {
    pickFromScreen(false);
}

void PreviewActions::pickFontFromScreen() {
    pickFromScreen(true);
}

// A pick already open keeps the colour it was made for.
void PreviewActions::pickFromScreen(bool forText) {
    const bool before = pickForText_;
    pickForText_ = forText;
    if (!screenPicker()->pick()) {
        pickForText_ = before;
    }
}

void PreviewActions::updateScreenPickActions(bool available) {
    const QString why = available ? QString() : ScreenColorPicker::unavailableReason();
    for (QAction *action : {pickBgAction_, pickFontAction_}) {
        action->setEnabled(available);
        action->setToolTip(why);
    }
}

// The clipboard's own transfer is whole, but only its first PasteReadLimit code units are read.
void PreviewActions::pasteColors() {
    PastedColors pasted = ReadPastedColors(QGuiApplication::clipboard()->mimeData());
    if (pasted.problem != PasteProblem::None) {
        showPasteProblem(pasted.problem);
        return;
    }
    // A refusal still showing would gainsay the colours now set; the preview's own tooltip stays,
    // and follows them.
    if (QToolTip::isVisible() && QToolTip::text() == shownProblem_) {
        QToolTip::hideText();
    }
    if (pasted.alone) {
        const QWidget *focus = window_->focusWidget();
        const bool textGroup = focus == controls_.fontBars[0] || focus == controls_.fontBars[1] ||
                               focus == controls_.fontBars[2] || focus == controls_.fontCode;
        (textGroup ? pasted.text : pasted.background) = pasted.alone;
    }
    if (pasted.background) {
        setBgBars(*pasted.background);
    }
    if (pasted.text) {
        setFontBars(*pasted.text);
    }
}

// A brief tooltip rather than a dialog: at the pointer when it is over the window (as after the
// menu), else at the control that has the focus (as after the shortcut).
void PreviewActions::showPasteProblem(PasteProblem problem) {
    QString message;
    switch (problem) {
    case PasteProblem::NotOpaque:
        message = tr("The clipboard's colour is not opaque");
        break;
    case PasteProblem::SeveralColours:
        message = tr("The clipboard holds several colours without saying which is the background "
                     "and which the text");
        break;
    case PasteProblem::Unsupported:
        message = tr("The clipboard's colour is written in a way Tintaro does not read, such as "
                     "color-mix() or var()");
        break;
    case PasteProblem::NoColour:
    case PasteProblem::None:
        message = tr("The clipboard holds no colour");
        break;
    }
    shownProblem_ = message;
    QPoint at = QCursor::pos();
    if (!window_->rect().contains(window_->mapFromGlobal(at))) {
        const QWidget *anchor = window_->focusWidget() ? window_->focusWidget() : window_;
        at = anchor->mapToGlobal(anchor->rect().center());
    }
    constexpr int shownMs = 4000;
    QToolTip::showText(at, message, window_, QRect(), shownMs);
}

void PreviewActions::swapColors() {
    const Rgb background = backgroundRgb();
    const Rgb text = textRgb();
    setBgBars(text);
    setFontBars(background);
}

void PreviewActions::useNearestTextColor() {
    useNearest(true);
}

void PreviewActions::useNearestBackgroundColor() {
    useNearest(false);
}

// The colours the contrast summary names, so that the actions do what the tooltip says. A pair
// that already reads well is its own nearest, so its bars stay where they are, as they do where
// no colour reads.
void PreviewActions::useNearest(bool forText) {
    const SuggestedColors nearest =
        suggestions_->now({textRgb(), backgroundRgb(), views_->current()});
    if (forText && nearest.text) {
        setFontBars(nearest.text->color);
    } else if (!forText && nearest.background) {
        setBgBars(nearest.background->color);
    }
}

// From the colours themselves, not from the code boxes: the sample shows what the window shows,
// even while a code is being typed by hand.
void PreviewActions::copySampleAsHtml() {
    const SampleHtml sample = BuildSampleHtml(sampleText_, backgroundRgb(), textRgb());
    auto *mime = new QMimeData;
    mime->setHtml(sample.html);
    mime->setText(sample.plain);
    QGuiApplication::clipboard()->setMimeData(mime);
}

// The codes come from their boxes, as the tag's do. Only the clipboard is written: on X11 the
// primary selection belongs to whatever text the user last selected, and a copy command leaves it
// alone.
void PreviewActions::copyAsCss() {
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(BuildBodyCss(
        controls_.bgCode->text().toStdU16String(), controls_.fontCode->text().toStdU16String())));
}

} // namespace tintaro
