// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/Form1.h"

#include "icon/tintaro.xpm"
#include "model/ColorCodes.h"
#include "model/ColorVision.h"
#include "model/Contrast.h"
#include "model/PairCheck.h"
#include "textpanel/PanelTextReader.h"
#include "textpanel/TextFile.h"
#include "textpanel/TextPanel.h"
#include "window/AccessKeyLabel.h"
#include "window/ChannelScrollBar.h"
#include "window/CharacterLimitValidator.h"
#include "window/ColorVisionViews.h"
#include "window/ContrastSummary.h"
#include "window/DesignFont.h"
#include "window/PreviewActions.h"
#include "window/ReadableSuggestions.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QHelpEvent>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <initializer_list>
#include <limits>
#include <utility>

namespace tintaro {

namespace {

// The design's caption; a colour-vision view adds its name after a dash.
constexpr QLatin1String Caption("Tintaro");

// Positions and sizes are laid out in twips, 15 of them to a pixel at 96 dots per inch; Qt scales
// the pixels on denser screens.
constexpr int TwipsPerPixel = 15;

struct Twips {
    int left, top, width, height;
};

constexpr QRect ToPixels(Twips t) {
    return {t.left / TwipsPerPixel, t.top / TwipsPerPixel, t.width / TwipsPerPixel,
            t.height / TwipsPerPixel};
}

QColor FromPacked(std::uint32_t packed) {
    return QColor::fromRgb(static_cast<int>(packed & 0xFFu), static_cast<int>(packed >> 8 & 0xFFu),
                           static_cast<int>(packed >> 16 & 0xFFu));
}

QString ToQString(const std::u16string &text) {
    return QString::fromStdU16String(text);
}

} // namespace

Form1::Form1(QWidget *parent)
    : Form1(static_cast<PanelTextReader *>(nullptr), parent) {}

Form1::Form1(PanelTextReader *panelText, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , panelText_(panelText) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Caption);
    setWindowIcon(QIcon(QPixmap(tintaro_xpm)));
    setFixedSize(ToPixels({0, 0, 7965, 3390}).size());
    // The whole client area is painted in paintEvent; the controls keep their own palettes.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window is laid out as the design draws it, in every language. Qt's Arabic, Hebrew or
    // Persian translation turns the application right to left, which would mirror the bars (a bar
    // at 0 with its thumb on the right, the arrow keys moving it against the arrow) and the
    // alignment of every text. The controls inherit the direction; menus and tooltips, windows of
    // their own, follow the language.
    setLayoutDirection(Qt::LeftToRight);

    createControls();
    // Only after the controls: a text box lays out its empty text in its parent's font while it is
    // made, and nothing is drawn in this one, so set earlier it would load a font for nothing.
    setFont(DesignFont(8.25));
    Form_Load();
    createColorVisionViews();
    suggestions_ = new ReadableSuggestions(this);
    connect(suggestions_, &ReadableSuggestions::ready, this, &Form1::updateContrast);
    actions_ = new PreviewActions(this, {{Hs1, Hs2, Hs3}, {Hs4, Hs5, Hs6}, Text1, Text2, Text3},
                                  sampleText_, views_, suggestions_,
                                  [this](bool on) { return showTrueColors(on); });
    updateContrast();

    // The client area is what is centred. setGeometry places the client area itself, where move()
    // would place the window manager's frame at the point and leave the client below centre.
    if (const QScreen *s = screen()) {
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()));
    }
}

bool Form1::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (showPreviewToolTip(help->pos(), help->globalPos())) {
            return true;
        }
        // Not handled: QApplication keeps tooltips awake, quick to show, only after an accepted
        // tooltip event, and here no tooltip was shown.
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    return QWidget::event(event);
}

void Form1::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), backColor_);
}

// The labels leave their context-menu events to the window, so a right-click on any of them, or on
// the bare background, lands here; the bars and boxes answer with their own menus first.
void Form1::contextMenuEvent(QContextMenuEvent *event) {
    QWidget *at = childAt(event->pos());
    if (at && !qobject_cast<AccessKeyLabel *>(at)) {
        event->ignore();
        return;
    }
    actions_->showMenu(event->globalPos());
}

void Form1::createControls() {
    struct TextBoxDesign {
        QLineEdit *Form1::*control;
        const char *name;
        Twips box;
        const char *text;
        qreal pointSize;
        int maxCharacters; // 0: no limit
    };
    static constexpr TextBoxDesign textBoxes[] = {
        {&Form1::Text3,
         "Text3",
         {240, 120, 4455, 285},
         "<BODY BGCOLOR=#000000 TEXT=#FFFFFF>",
         9.75,
         0},
        {&Form1::Text2, "Text2", {3840, 3000, 855, 270}, "FFFFFF", 9, 6},
        {&Form1::Text1, "Text1", {3840, 1560, 855, 270}, "000000", 9, 6},
    };

    struct ScrollBarDesign {
        ChannelScrollBar *Form1::*control;
        const char *name;
        Twips box;
        int value;
    };
    static constexpr ScrollBarDesign scrollBars[] = {
        {&Form1::Hs4, "Hs4", {480, 2280, 2535, 255}, 255},
        {&Form1::Hs5, "Hs5", {480, 2640, 2535, 255}, 255},
        {&Form1::Hs6, "Hs6", {480, 3000, 2535, 255}, 255},
        {&Form1::Hs3, "Hs3", {480, 1560, 2535, 255}, 0},
        {&Form1::Hs2, "Hs2", {480, 1200, 2535, 255}, 0},
        {&Form1::Hs1, "Hs1", {480, 840, 2535, 255}, 0},
    };

    // Every label but the text panel sizes itself to its text; the box gives the edge it keeps.
    struct LabelDesign {
        AccessKeyLabel *Form1::*control;
        const char *name;
        Twips box;
        const char *text;
        qreal pointSize;
        Qt::AlignmentFlag align;
    };
    static constexpr LabelDesign labels[] = {
        {&Form1::Label17, "Label17", {5160, 120, 2655, 3135}, "", 12, Qt::AlignLeft},
        {&Form1::Label1, "Label1", {3360, 840, 120, 240}, "0", 12, Qt::AlignRight},
        {&Form1::Label16, "Label16", {3720, 3000, 120, 240}, "#", 12, Qt::AlignRight},
        {&Form1::Label15, "Label15", {3720, 1560, 120, 240}, "#", 12, Qt::AlignRight},
        {&Form1::Label14, "Label14", {1200, 2040, 1020, 180}, "FONTCOLOR", 9, Qt::AlignLeft},
        {&Form1::Label13, "Label13", {1320, 600, 810, 180}, "BGCOLOR", 9, Qt::AlignLeft},
        {&Form1::Label12, "Label12", {3120, 3000, 360, 240}, "255", 12, Qt::AlignRight},
        {&Form1::Label11, "Label11", {3120, 2640, 360, 240}, "255", 12, Qt::AlignRight},
        {&Form1::Label10, "Label10", {3120, 2280, 360, 240}, "255", 12, Qt::AlignRight},
        {&Form1::Label9, "Label9", {240, 2280, 150, 240}, "R", 12, Qt::AlignLeft},
        {&Form1::Label8, "Label8", {240, 2640, 165, 240}, "G", 12, Qt::AlignLeft},
        {&Form1::Label7, "Label7", {240, 3000, 150, 240}, "B", 12, Qt::AlignLeft},
        {&Form1::Label6, "Label6", {240, 1560, 150, 240}, "B", 12, Qt::AlignLeft},
        {&Form1::Label5, "Label5", {240, 1200, 165, 240}, "G", 12, Qt::AlignLeft},
        {&Form1::Label4, "Label4", {240, 840, 150, 240}, "R", 12, Qt::AlignLeft},
        {&Form1::Label3, "Label3", {3360, 1560, 120, 240}, "0", 12, Qt::AlignRight},
        {&Form1::Label2, "Label2", {3360, 1200, 120, 240}, "0", 12, Qt::AlignRight},
    };

    for (const auto &d : textBoxes) {
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1String(d.name));
        box->setGeometry(ToPixels(d.box));
        box->setFont(DesignFont(d.pointSize));
        if (d.maxCharacters > 0) {
            box->setValidator(new CharacterLimitValidator(d.maxCharacters, box));
        } else {
            box->setMaxLength(std::numeric_limits<int>::max());
        }
        box->setText(QLatin1String(d.text));
        this->*d.control = box;
    }

    for (const auto &d : scrollBars) {
        auto *bar = new ChannelScrollBar(this);
        bar->setObjectName(QLatin1String(d.name));
        bar->setGeometry(ToPixels(d.box));
        bar->setRange(0, 255);
        bar->setSingleStep(1);
        bar->setPageStep(5);
        bar->setValue(d.value);
        // A dragged thumb reports its value once, when it is let go.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::StrongFocus);
        this->*d.control = bar;
    }

    const QColor white = FromPacked(0x00FFFFFFu);
    for (const auto &d : labels) {
        auto *label = new AccessKeyLabel(this);
        label->setObjectName(QLatin1String(d.name));
        label->setGeometry(ToPixels(d.box));
        label->setFont(DesignFont(d.pointSize));
        label->setAlignment(d.align | Qt::AlignTop);
        label->setTextColor(white);
        const bool isTextPanel = d.control == &Form1::Label17;
        label->setWordWrap(isTextPanel);
        // Text first, so that the label fits itself to it once.
        label->setText(QString::fromUtf8(d.text));
        label->setAutoSize(!isTextPanel);
        this->*d.control = label;
    }

    nameControlsForAssistiveTools();

    connect(Hs1, &QScrollBar::valueChanged, this, &Form1::Hs1_Change);
    connect(Hs2, &QScrollBar::valueChanged, this, &Form1::Hs2_Change);
    connect(Hs3, &QScrollBar::valueChanged, this, &Form1::Hs3_Change);
    connect(Hs4, &QScrollBar::valueChanged, this, &Form1::Hs4_Change);
    connect(Hs5, &QScrollBar::valueChanged, this, &Form1::Hs5_Change);
    connect(Hs6, &QScrollBar::valueChanged, this, &Form1::Hs6_Change);

    QWidget *const focusOrder[] = {Hs1, Hs2, Hs3, Hs4, Hs5, Hs6, Text1, Text2, Text3};
    for (std::size_t i = 0; i + 1 < std::size(focusOrder); ++i) {
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
    }
    Hs1->setFocus();
}

// A screen reader should say which channel a bar sets, so each control is named after the
// heading and caption that a sighted user reads beside it ("BGCOLOR R", "FONTCOLOR #").
void Form1::nameControlsForAssistiveTools() {
    struct Naming {
        QWidget *control;
        const AccessKeyLabel *heading;
        AccessKeyLabel *caption;
        AccessKeyLabel *value;
    };
    const Naming namings[] = {
        {Hs1, Label13, Label4, Label1},     {Hs2, Label13, Label5, Label2},
        {Hs3, Label13, Label6, Label3},     {Hs4, Label14, Label9, Label10},
        {Hs5, Label14, Label8, Label11},    {Hs6, Label14, Label7, Label12},
        {Text1, Label13, Label15, nullptr}, {Text2, Label14, Label16, nullptr},
    };
    for (const Naming &n : namings) {
        n.control->setAccessibleName(n.heading->plainText() + u' ' + n.caption->plainText());
        n.caption->setBuddy(n.control);
        if (n.value) {
            n.value->setBuddy(n.control);
        }
    }
    // The tag box has no caption of its own; it is named after the tag it holds.
    Text3->setAccessibleName(QStringLiteral("BODY"));
}

void Form1::Form_Load() {
    colors_.BgRed = 0;
    colors_.BgGreen = 0;
    colors_.BgBlue = 0;
    colors_.FontRed = 255;
    colors_.FontGreen = 255;
    colors_.FontBlue = 255;
    LoadTextPanel();
}

void Form1::LoadTextPanel() {
    const QString programDirectory = QCoreApplication::applicationDirPath();
    const PanelText panel = panelText_ ? std::exchange(panelText_, nullptr)->take(programDirectory)
                                       : ReadPanelText(programDirectory);
    Label17->setText(panel.text);
    sampleText_ = panel.text;
    // The missing-file message asks the user to create text.txt; the hint says where, since the
    // folder of an installed program is not theirs to write to. The panel's tooltip shows it below
    // the contrast.
    textFileHint_ = panel.fromFile ? QString() : textFileHint(panel.userFolder);
    Label17->setAccessibleDescription(textFileHint_);
}

QString Form1::textFileHint(const QString &userFolder) {
    if (userFolder.isEmpty()) {
        return tr("This account has no home folder for text.txt: put it beside the program, or set "
                  "%1 to a folder of your own.")
            .arg(UserTextFolderVariable());
    }
    return tr("text.txt can be created in this folder: %1")
        .arg(QDir::toNativeSeparators(userFolder));
}

void Form1::takeChannel(const QScrollBar *bar, AccessKeyLabel *valueLabel, std::int16_t &channel) {
    valueLabel->setText(QString::number(bar->value()));
    channel = static_cast<std::int16_t>(bar->value());
}

void Form1::Hs1_Change() {
    takeChannel(Hs1, Label1, colors_.BgRed);
    ApplyBgColor();
}

void Form1::Hs2_Change() {
    takeChannel(Hs2, Label2, colors_.BgGreen);
    ApplyBgColor();
}

void Form1::Hs3_Change() {
    takeChannel(Hs3, Label3, colors_.BgBlue);
    ApplyBgColor();
}

void Form1::Hs4_Change() {
    takeChannel(Hs4, Label10, colors_.FontRed);
    ApplyFontColor();
}

void Form1::Hs5_Change() {
    takeChannel(Hs5, Label11, colors_.FontGreen);
    ApplyFontColor();
}

void Form1::Hs6_Change() {
    takeChannel(Hs6, Label12, colors_.FontBlue);
    ApplyFontColor();
}

void Form1::ApplyBgColor() {
    setBackColor(seenColor(colors_.BgRed, colors_.BgGreen, colors_.BgBlue));
    Text1->setText(ToQString(FormatColorCode(colors_.BgRed, colors_.BgGreen, colors_.BgBlue)));
    updateBodyTag();
    updateContrast();
}

void Form1::ApplyFontColor() {
    setLabelsColor(seenColor(colors_.FontRed, colors_.FontGreen, colors_.FontBlue));
    Text2->setText(
        ToQString(FormatColorCode(colors_.FontRed, colors_.FontGreen, colors_.FontBlue)));
    updateBodyTag();
    updateContrast();
}

// Both codes are read back from their boxes, so a code the user typed by hand goes into the tag.
void Form1::updateBodyTag() {
    Text3->setText(
        ToQString(BuildBodyTag(Text1->text().toStdU16String(), Text2->text().toStdU16String())));
}

void Form1::setBackColor(const QColor &color) {
    backColor_ = color;
    // Where a style leaves part of a bar unpainted the window shows through, so the bar's box is
    // repainted over the new colour. A bar that paints every pixel of its box hides the window
    // there, and repainting it would cost a bar's paint for nothing; so would asking the bar that
    // has just moved, whose own repaint brings the window's under it.
    QRegion changed(rect());
    for (ChannelScrollBar *bar : {Hs1, Hs2, Hs3, Hs4, Hs5, Hs6}) {
        if (bar->repaintPending() || bar->coversItsBox()) {
            changed -= bar->geometry();
        }
    }
    update(changed);
}

void Form1::setLabelsColor(const QColor &color) {
    for (AccessKeyLabel *label :
         {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11,
          Label12, Label13, Label14, Label15, Label16, Label17}) {
        label->setTextColor(color);
    }
}

void Form1::createColorVisionViews() {
    views_ = new ColorVisionViews(this);
    connect(views_, &ColorVisionViews::currentChanged, this, &Form1::showColorVision);
}

QColor Form1::seenColor(int red, int green, int blue) const {
    const ColorVision view = views_->current();
    if (view == ColorVision::Normal || trueColors_) {
        return FromPacked(PackRgb(red, green, blue));
    }
    const Rgb seen = SimulateColorVision(view, {red, green, blue});
    return FromPacked(PackRgb(seen.red, seen.green, seen.blue));
}

// A pick from the preview takes its real colours, not those a colour-vision view shows.
bool Form1::showTrueColors(bool on) {
    if (views_->current() == ColorVision::Normal) {
        return false;
    }
    trueColors_ = on;
    showColorVision();
    return true;
}

// Only the preview changes: the codes and the tag, which the user may have edited by hand, stay.
void Form1::showColorVision() {
    setBackColor(seenColor(colors_.BgRed, colors_.BgGreen, colors_.BgBlue));
    setLabelsColor(seenColor(colors_.FontRed, colors_.FontGreen, colors_.FontBlue));
    const ColorVision view = views_->current();
    setWindowTitle(view == ColorVision::Normal
                       ? QString(Caption)
                       : tr("Tintaro — %1").arg(ColorVisionViews::name(view)));
    updateContrast();
}

// A screen reader hears the pair's contrast without hovering; a tooltip already open follows the
// bars, so a key step under a resting pointer shows at once.
void Form1::updateContrast() {
    const Rgb text{colors_.FontRed, colors_.FontGreen, colors_.FontBlue};
    const Rgb background{colors_.BgRed, colors_.BgGreen, colors_.BgBlue};
    const ColorVision view = views_->current();
    const PairCheck check = CheckPair(text, background, ReadableSuggestions::goalFor(view), false);
    actions_->updateStates(check);
    // Only a pair that falls short has suggestions to name: known at once for a pair seen lately,
    // otherwise the summary says so until ready() comes.
    const std::optional<SuggestedColors> suggestions =
        check.reachesGoal ? std::nullopt : suggestions_->lookUp({text, background, view});
    const QString summary = ContrastSummary(check, view, suggestions ? &*suggestions : nullptr);
    setAccessibleDescription(summary);
    if (tipTarget_ && QToolTip::isVisible() && QToolTip::text() == tipText_) {
        tipText_ = previewToolTip(summary, tipTarget_);
        QToolTip::showText(tipGlobalPos_, tipText_, tipTarget_, tipTarget_->rect());
    }
}

// Below the contrast, the text panel says where text.txt can go when there was none.
QString Form1::previewToolTip(const QString &summary, const QWidget *hovered) const {
    if (hovered == Label17 && !textFileHint_.isEmpty()) {
        return summary + QStringLiteral("\n\n") + textFileHint_;
    }
    return summary;
}

// Only the preview answers: the background and the labels drawn on it. The bars and boxes have
// nothing to add and keep the pointer's view clear.
bool Form1::showPreviewToolTip(const QPoint &pos, const QPoint &globalPos) {
    QWidget *hovered = childAt(pos);
    if (hovered && !qobject_cast<AccessKeyLabel *>(hovered)) {
        return false;
    }
    QWidget *target = hovered == Label17 ? static_cast<QWidget *>(Label17) : this;
    tipTarget_ = target;
    tipGlobalPos_ = globalPos;
    // The description holds the current summary: updateContrast keeps it so on every step.
    tipText_ = previewToolTip(accessibleDescription(), target);
    QToolTip::showText(globalPos, tipText_, target, target->rect());
    return true;
}

} // namespace tintaro
