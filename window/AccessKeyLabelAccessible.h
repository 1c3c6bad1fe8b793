// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace tintaro {

class AccessKeyLabel;

// Tells assistive tools what an AccessKeyLabel says, as static text, and which control it names.
class AccessKeyLabelAccessible : public QAccessibleWidget {
public:
    explicit AccessKeyLabelAccessible(AccessKeyLabel *label);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    // For QAccessible::installFactory.
    static QAccessibleInterface *create(const QString &className, QObject *object);

private:
    AccessKeyLabel *label() const;
};

} // namespace tintaro
