// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QMenu>

class QAction;

namespace tintaro {

// The context menu of the preview: the window's background and the labels drawn on it. Its
// entries are the window's own actions, in the order given, so that a shortcut and its menu entry
// are one thing: a disabled action is a disabled entry, and its shortcut shows beside it. A
// submenu is given by its menuAction(); nullptr stands for a separator.
class PreviewMenu : public QMenu {
    Q_OBJECT

public:
    PreviewMenu(const QList<QAction *> &entries, QWidget *parent);
};

} // namespace tintaro
