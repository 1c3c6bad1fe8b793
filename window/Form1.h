// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/ColorState.h"
#include "model/Contrast.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <cstdint>

class QAction;
class QLineEdit;
class QScrollBar;

namespace tintaro {

class AccessKeyLabel;
class ChannelScrollBar;
class ColorVisionViews;
class PanelTextReader;
class PreviewMenu;
enum class PasteProblem;
class ScreenColorPicker;

// The one window: control panel and live preview at once. Its background shows the chosen
// background colour and every label on it the chosen text colour.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    // With text.txt already being read since the start of the program: the panel takes that
    // reading (when it was made for the folder Qt gives) instead of reading the file itself.
    explicit Form1(PanelTextReader *panelText, QWidget *parent = nullptr);

    // The colour the client area is painted with.
    QColor backColor() const { return backColor_; }

    // Where the user can create text.txt when none was found: the panel's tooltip and accessible
    // description. With no user folder (no usable home) it names none.
    static QString textFileHint(const QString &userFolder);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createControls();
    void nameControlsForAssistiveTools();
    void Form_Load();
    void LoadTextPanel();

    void Hs1_Change();
    void Hs2_Change();
    void Hs3_Change();
    void Hs4_Change();
    void Hs5_Change();
    void Hs6_Change();

    void ApplyBgColor();
    void ApplyFontColor();

    void takeChannel(const QScrollBar *bar, AccessKeyLabel *valueLabel, std::int16_t &channel);
    void updateBodyTag();
    void setBackColor(const QColor &color);
    void setLabelsColor(const QColor &color);

    // The preview seen through the current colour-vision view; the codes, the tag and every copy
    // keep the real colours.
    void createColorVisionViews();
    QColor seenColor(int red, int green, int blue) const;
    void showColorVision();

    // The actions beyond the design: each a shortcut anywhere in the window and an entry of the
    // preview's menu. They move the bars and nothing else, so the design's handlers do the rest.
    void createActions();
    QAction *addWindowAction(const QString &text, QKeyCombination shortcut, void (Form1::*act)());

    ScreenColorPicker *screenPicker();
    void pickBgFromScreen();
    void pickFontFromScreen();
    void pickFromScreen(bool forText);
    void updateScreenPickActions(bool available);
    void showText3Menu(const QPoint &pos);
    void copyAsCss();
    void pasteColors();
    void swapColors();
    void useNearestTextColor();
    void copySampleAsHtml();
    void showPasteProblem(PasteProblem problem);
    Rgb backgroundRgb() const;
    Rgb textRgb() const;
    void setBgBars(Rgb color);
    void setFontBars(Rgb color);
    void updateActionStates(Rgb text, Rgb background, bool aaNormalText);
    // Ratio, levels and, when the pair falls short, the nearest text colour that reads well: what
    // the preview's tooltip and the window's accessible description say.
    QString contrastSummary(Rgb text, Rgb background, double ratio,
                            const ContrastVerdicts &verdicts) const;
    void updateContrast();
    QString previewToolTip(const QString &summary, const QWidget *hovered) const;
    bool showPreviewToolTip(const QPoint &pos, const QPoint &globalPos);

    ColorState colors_;
    QColor backColor_ = Qt::black;
    // Where the user can create text.txt when none was found; empty otherwise.
    QString textFileHint_;
    // The early reading of text.txt, if any: only while the constructor runs.
    PanelTextReader *panelText_ = nullptr;
    QAction *copyCssAction_ = nullptr;
    ColorVisionViews *views_ = nullptr;
    QAction *pasteAction_ = nullptr;
    QAction *swapAction_ = nullptr;
    QAction *nearestAction_ = nullptr;
    QAction *copyHtmlAction_ = nullptr;
    // Made on the first right-click on the preview.
    PreviewMenu *previewMenu_ = nullptr;
    QAction *pickBgAction_ = nullptr;
    QAction *pickFontAction_ = nullptr;
    // Made on the first pick, so that start-up neither loads nor asks anything for it.
    ScreenColorPicker *screenPicker_ = nullptr;
    // Which colour the pick under way sets: the text's, or the background's.
    bool pickForText_ = false;
    // The preview part under the pointer while its tooltip is open, so that a step of a bar can
    // bring the open tooltip up to date.
    QPointer<QWidget> tipTarget_;
    QPoint tipGlobalPos_;
    QString tipText_;

    QLineEdit *Text3 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text1 = nullptr;
    ChannelScrollBar *Hs4 = nullptr;
    ChannelScrollBar *Hs5 = nullptr;
    ChannelScrollBar *Hs6 = nullptr;
    ChannelScrollBar *Hs3 = nullptr;
    ChannelScrollBar *Hs2 = nullptr;
    ChannelScrollBar *Hs1 = nullptr;
    AccessKeyLabel *Label17 = nullptr;
    AccessKeyLabel *Label1 = nullptr;
    AccessKeyLabel *Label16 = nullptr;
    AccessKeyLabel *Label15 = nullptr;
    AccessKeyLabel *Label14 = nullptr;
    AccessKeyLabel *Label13 = nullptr;
    AccessKeyLabel *Label12 = nullptr;
    AccessKeyLabel *Label11 = nullptr;
    AccessKeyLabel *Label10 = nullptr;
    AccessKeyLabel *Label9 = nullptr;
    AccessKeyLabel *Label8 = nullptr;
    AccessKeyLabel *Label7 = nullptr;
    AccessKeyLabel *Label6 = nullptr;
    AccessKeyLabel *Label5 = nullptr;
    AccessKeyLabel *Label4 = nullptr;
    AccessKeyLabel *Label3 = nullptr;
    AccessKeyLabel *Label2 = nullptr;
};

} // namespace tintaro
