// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/ColorState.h"
#include "model/Contrast.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <cstdint>

class QLineEdit;
class QScrollBar;

namespace tintaro {

class AccessKeyLabel;
class ChannelScrollBar;
class ColorVisionViews;
class PanelTextReader;
class PreviewActions;
class ReadableSuggestions;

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
    // While a pick reads the screen, the preview in its true colours whatever the view; whether
    // that changed anything.
    bool showTrueColors(bool on);

    void updateContrast();
    QString previewToolTip(const QString &summary, const QWidget *hovered) const;
    bool showPreviewToolTip(const QPoint &pos, const QPoint &globalPos);

    ColorState colors_;
    QColor backColor_ = Qt::black;
    // Where the user can create text.txt when none was found; empty otherwise.
    QString textFileHint_;
    // The panel's text as read, for the sample: the panel shows "&" as an access key's mark.
    QString sampleText_;
    // The early reading of text.txt, if any: only while the constructor runs.
    PanelTextReader *panelText_ = nullptr;
    ColorVisionViews *views_ = nullptr;
    ReadableSuggestions *suggestions_ = nullptr;
    PreviewActions *actions_ = nullptr;
    // While a pick reads the screen: the preview in its true colours, whatever the view.
    bool trueColors_ = false;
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
