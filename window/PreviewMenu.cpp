// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/PreviewMenu.h"

#include <QAction>

namespace tintaro {

PreviewMenu::PreviewMenu(const QList<QAction *> &entries, QWidget *parent)
    : QMenu(parent) {
    setObjectName(QStringLiteral("PreviewMenu"));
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
