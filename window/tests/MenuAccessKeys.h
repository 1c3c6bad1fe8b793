// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSet>
#include <QString>

namespace tintaro {

// What keeps a menu from being worked by its access keys alone: an entry without one, or two
// entries that share one. Empty when every entry has a key of its own. Submenus are looked into.
inline QString MenuAccessKeyProblem(const QMenu *menu) {
    QSet<QKeySequence> seen;
    for (const QAction *a : menu->actions()) {
        if (a->isSeparator()) {
            continue;
        }
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (key.isEmpty()) {
            return QStringLiteral("no access key: ") + a->text();
        }
        if (seen.contains(key)) {
            return QStringLiteral("access key used twice: ") + a->text();
        }
        seen.insert(key);
        if (a->menu()) {
            if (QString problem = MenuAccessKeyProblem(a->menu()); !problem.isEmpty()) {
                return problem;
            }
        }
    }
    return {};
}

} // namespace tintaro
