// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/Contrast.h"
#include "model/PairCheck.h"
#include "picker/TrueColors.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>

class QAction;
class QLineEdit;
class QMenu;
class QPoint;
class QScrollBar;
class QWidget;

namespace tintaro {

class ColorVisionViews;
class ReadableSuggestions;
enum class PasteProblem;
class ScreenColorPicker;

// The actions beyond the design: each a shortcut anywhere in the window and an entry of the
// preview's menu, made from one table. They reach the colours only through the bars' setters, so
// the design's handlers keep labels, codes and tag in step as for a change by hand.
class PreviewActions : public QObject {
    Q_OBJECT

public:
    struct Controls {
        std::array<QScrollBar *, 3> bgBars;   // red, green, blue
        std::array<QScrollBar *, 3> fontBars; // red, green, blue
        QLineEdit *bgCode = nullptr;
        QLineEdit *fontCode = nullptr;
        QLineEdit *tag = nullptr;
    };

    // window: where the shortcuts work and the menus open. sampleText: the panel's text as read,
    // for Copy Sample as HTML. views: the submenu that ends the preview's menu, and the view the
    // nearest readable colours have to hold in. suggestions: where those colours come from.
    // trueColors: how a pick has the window show its true colours while it reads the screen.
    PreviewActions(QWidget *window, const Controls &controls, const QString &sampleText,
                   ColorVisionViews *views, ReadableSuggestions *suggestions,
                   TrueColors trueColors);

    // Entries that cannot act now are disabled: called whenever a colour changes.
    void updateStates(const PairCheck &check);

    // The preview's menu at globalPos, made on first use.
    void showMenu(const QPoint &globalPos);

private:
    // One row of the table the shortcuts and the menu are made from.
    struct Entry {
        const char *text;
        Qt::Key key; // with Ctrl+Shift
        void (PreviewActions::*act)();
        QAction *PreviewActions::*action;
        bool separatorBefore;
    };

    void createActions();
    void showMenuFromKeyboard();
    void showTagMenu(const QPoint &pos);

    Rgb backgroundRgb() const;
    Rgb textRgb() const;
    void setBgBars(Rgb color);
    void setFontBars(Rgb color);

    ScreenColorPicker *screenPicker();
    void pickBgFromScreen();
    void pickFontFromScreen();
    void pickFromScreen(bool forText);
    void updateScreenPickActions(bool available);
    void pasteColors();
    void showPasteProblem(PasteProblem problem);
    void swapColors();
    void useNearestTextColor();
    void useNearestBackgroundColor();
    void useNearest(bool forText);
    void copySampleAsHtml();
    void copyAsCss();

    QWidget *window_;
    Controls controls_;
    QString sampleText_;
    // The last refusal of a paste, which a paste that applies takes away.
    QString shownProblem_;
    ColorVisionViews *views_;
    ReadableSuggestions *suggestions_;
    TrueColors trueColors_;

    QAction *pickBgAction_ = nullptr;
    QAction *pickFontAction_ = nullptr;
    QAction *pasteAction_ = nullptr;
    QAction *swapAction_ = nullptr;
    QAction *nearestAction_ = nullptr;
    QAction *nearestBgAction_ = nullptr;
    QAction *copyHtmlAction_ = nullptr;
    QAction *copyCssAction_ = nullptr;
    // The preview menu's entries, nullptr for a separator.
    QList<QAction *> menuEntries_;
    // Made on the first right-click on the preview.
    QMenu *menu_ = nullptr;
    // Made on the first pick, so that start-up neither loads nor asks anything for it.
    ScreenColorPicker *screenPicker_ = nullptr;
    // Which colour the pick under way sets: the text's, or the background's.
    bool pickForText_ = false;
};

} // namespace tintaro
