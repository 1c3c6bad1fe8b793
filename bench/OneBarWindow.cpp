// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "bench/OneBarWindow.h"

#include <QPainter>
#include <QScrollBar>

namespace tintaro {

OneBarWindow::OneBarWindow(QWidget *parent)
    : QWidget(parent) {
    setFixedSize(531, 226);
    setAttribute(Qt::WA_OpaquePaintEvent);
    bar_ = new QScrollBar(Qt::Horizontal, this);
    bar_->setGeometry(32, 56, 169, 17);
    bar_->setRange(0, 255);
    bar_->setFocusPolicy(Qt::StrongFocus);
    connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
        color_ = QColor(value, 0, 0);
        update();
    });
}

void OneBarWindow::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), color_);
}

} // namespace tintaro
