// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QWidget>

class QScrollBar;

namespace tintaro {

// The yardstick for a background step: the least a Qt Widgets program does to recolour a window
// of Tintaro's size from one scroll bar. The bar sits in Hs1's place; each change of its value
// paints the whole window in a new red, and Qt repaints the bar over it, as it must for any
// style.
class OneBarWindow : public QWidget {
    Q_OBJECT

public:
    explicit OneBarWindow(QWidget *parent = nullptr);

    QScrollBar *bar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QScrollBar *bar_ = nullptr;
    QColor color_ = Qt::black;
};

} // namespace tintaro
