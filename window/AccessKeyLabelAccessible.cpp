// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/AccessKeyLabelAccessible.h"

#include "window/AccessKeyLabel.h"

namespace tintaro {

AccessKeyLabelAccessible::AccessKeyLabelAccessible(AccessKeyLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString AccessKeyLabelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? label()->plainText() : name;
    }
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessKeyLabelAccessible::relations(QAccessible::Relation match) const {
    auto relations = QAccessibleWidget::relations(match);
    // Each pair says what the other object is to this one: the buddy is labelled by this label.
    if (match & QAccessible::Labelled) {
        if (QWidget *buddy = label()->buddy()) {
            relations.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
        }
    }
    return relations;
}

QAccessibleInterface *AccessKeyLabelAccessible::create(const QString &className, QObject *object) {
    if (className == QLatin1String(AccessKeyLabel::staticMetaObject.className())) {
        if (auto *label = qobject_cast<AccessKeyLabel *>(object)) {
            return new AccessKeyLabelAccessible(label);
        }
    }
    return nullptr;
}

AccessKeyLabel *AccessKeyLabelAccessible::label() const {
    return static_cast<AccessKeyLabel *>(widget());
}

} // namespace tintaro
