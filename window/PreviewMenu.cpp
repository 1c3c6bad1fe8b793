// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/PreviewMenu.h"

#include <QAction>
#include <QGuiApplication>

namespace tintaro {

PreviewMenu::PreviewMenu(const QList<QAction *> &entries, QWidget *parent)
    : QMenu(parent) {
    setObjectName(QStringLiteral("PreviewMenu"));
    // A window of its own, the menu reads in the desktop language's direction, as Qt's own menus
    // and its submenu do; made for the window, which stays left to right, it would take the
    // window's and show half mirrored.
    setLayoutDirection(QGuiApplication::layoutDirection());
    // An entry that cannot act may say why in its tooltip.
    setToolTipsVisible(true);
    for (QAction *action : entries) {
        if (!action) {
            addSeparator();
            continue;
        }
        // The shortcuts work wherever the focus is in the window; the menu is where they are
        // learnt, so they show even where the desktop hides shortcuts in context menus.
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
    }
}

} // namespace tintaro
