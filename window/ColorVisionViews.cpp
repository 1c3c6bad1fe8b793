// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "window/ColorVisionViews.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace tintaro {

namespace {

std::size_t IndexOf(ColorVision view) {
    return static_cast<std::size_t>(view);
}

// In the order of ColorVision: each view's name as the caption and the summary give it, and as
// its menu entry gives it, with an access key.
struct ViewTexts {
    const char *name;
    const char *menuText;
};
constexpr ViewTexts Texts[ColorVisionCount] = {
    {QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "Normal vision"),
     QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "&Normal vision")},
    {QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "Protanopia"),
     QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "&Protanopia")},
    {QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "Deuteranopia"),
     QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "&Deuteranopia")},
    {QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "Tritanopia"),
     QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "&Tritanopia")},
    {QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "Achromatopsia"),
     QT_TRANSLATE_NOOP("tintaro::ColorVisionViews", "&Achromatopsia")},
};

} // namespace

// The menu has no parent widget: as a child of the window it would count among the design's
// controls.
ColorVisionViews::ColorVisionViews(QWidget *window)
    : QObject(window)
    , menu_(std::make_unique<QMenu>(tr("Colour &vision")))
    , group_(new QActionGroup(this)) {
    group_->setExclusive(true);
    for (int i = 0; i < ColorVisionCount; ++i) {
        const auto view = static_cast<ColorVision>(i);
        auto *action = new QAction(menuText(view), group_);
        action->setObjectName(QStringLiteral("colorVision%1").arg(i));
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, view] { setCurrent(view); });
        menu_->addAction(action);
        viewActions_[IndexOf(view)] = action;
    }
    viewActions_[IndexOf(ColorVision::Normal)]->setChecked(true);

    stepAction_ = new QAction(tr("Ne&xt view"), this);
    stepAction_->setObjectName(QStringLiteral("colorVisionStep"));
    stepAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    stepAction_->setShortcutContext(Qt::WindowShortcut);
    connect(stepAction_, &QAction::triggered, this, &ColorVisionViews::step);
    menu_->addSeparator();
    menu_->addAction(stepAction_);
    window->addAction(stepAction_);

    // Enabled only while a view is on, so that in normal vision Escape goes wherever it went
    // before.
    normalAction_ = new QAction(this);
    normalAction_->setShortcut(QKeySequence(Qt::Key_Escape));
    normalAction_->setShortcutContext(Qt::WindowShortcut);
    normalAction_->setEnabled(false);
    connect(normalAction_, &QAction::triggered, this, [this] { setCurrent(ColorVision::Normal); });
    window->addAction(normalAction_);
}

ColorVisionViews::~ColorVisionViews() = default;

void ColorVisionViews::setCurrent(ColorVision view) {
    viewActions_[IndexOf(view)]->setChecked(true);
    normalAction_->setEnabled(view != ColorVision::Normal);
    if (view == current_) {
        return;
    }
    current_ = view;
    emit currentChanged(view);
}

void ColorVisionViews::step() {
    setCurrent(static_cast<ColorVision>((static_cast<int>(current_) + 1) % ColorVisionCount));
}

QString ColorVisionViews::menuText(ColorVision view) {
    return tr(Texts[IndexOf(view)].menuText);
}

QString ColorVisionViews::name(ColorVision view) {
    return tr(Texts[IndexOf(view)].name);
}

} // namespace tintaro
