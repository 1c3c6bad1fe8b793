// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace tintaro {

// The window's control of that name and kind. A missing one ends the test run with its name,
// rather than letting a null pointer crash somewhere later.
template <typename T> T *FindControl(const QObject *window, const QString &name) {
    auto *control = window->findChild<T *>(name);
    if (!control) {
        qFatal("no control %s", qPrintable(name));
    }
    return control;
}

} // namespace tintaro
