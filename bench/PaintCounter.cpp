// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "bench/PaintCounter.h"

#include <QEvent>
#include <QWidget>

namespace tintaro {

PaintCounter::PaintCounter(QWidget *root)
    : QObject(root) {
    root->installEventFilter(this);
    for (QWidget *child : root->findChildren<QWidget *>()) {
        child->installEventFilter(this);
    }
}

bool PaintCounter::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint) {
        ++count_;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tintaro
