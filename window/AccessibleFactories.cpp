// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/AccessibleFactories.h"

#include "window/AccessKeyLabelAccessible.h"
#include "window/Form1.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tintaro {

namespace {

// Assistive tools expect an application's window to be a frame; a plain QWidget reads as a
// filler.
QAccessibleInterface *AccessibleForm(const QString &className, QObject *object) {
    if (className == QLatin1String(Form1::staticMetaObject.className())) {
        if (auto *form = qobject_cast<Form1 *>(object)) {
            return new QAccessibleWidget(form, QAccessible::Window);
        }
    }
    return nullptr;
}

} // namespace

// QAccessible::installFactory passes over a factory it already holds.
void InstallAccessibleFactories() {
    QAccessible::installFactory(&AccessibleForm);
    QAccessible::installFactory(&AccessKeyLabelAccessible::create);
}

} // namespace tintaro
