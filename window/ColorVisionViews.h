// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include "model/ColorVision.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace tintaro {

// Which colour vision the window shows its preview through, and the ways to choose it: a submenu
// with one checked entry per view, Ctrl+Shift+S to step to the next view, Escape back to normal
// vision. The shortcuts work anywhere in the window they are given.
class ColorVisionViews : public QObject {
    Q_OBJECT

public:
    explicit ColorVisionViews(QWidget *window);
    ~ColorVisionViews() override;

    ColorVision current() const { return current_; }
    void setCurrent(ColorVision view);

    // The submenu, for any context menu to add with QMenu::addMenu; it stays owned here.
    QMenu *menu() const { return menu_.get(); }

    // The view's name as the user reads it: "Deuteranopia", translated.
    static QString name(ColorVision view);

signals:
    void currentChanged(ColorVision view);

private:
    static QString menuText(ColorVision view);
    void step();

    ColorVision current_ = ColorVision::Normal;
    std::unique_ptr<QMenu> menu_;
    QActionGroup *group_ = nullptr;
    std::array<QAction *, ColorVisionCount> viewActions_{};
    QAction *stepAction_ = nullptr;
    QAction *normalAction_ = nullptr;
};

} // namespace tintaro
