// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QWidget;

namespace tintaro {

// Counts the paint events that a widget and every widget on it receive, so that a benchmark can
// tell that each step it measures really repainted something.
class PaintCounter : public QObject {
    Q_OBJECT

public:
    explicit PaintCounter(QWidget *root);

    long count() const { return count_; }
    void reset() { count_ = 0; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    long count_ = 0;
};

} // namespace tintaro
