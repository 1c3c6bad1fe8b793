// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/ChannelScrollBar.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace tintaro {

ChannelScrollBar::ChannelScrollBar(QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent) {}

void ChannelScrollBar::keyPressEvent(QKeyEvent *event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    // Styles mark the focus only once the keyboard is in use, which the first key that moves a bar
    // already shows; otherwise the mark would wait for a Tab.
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
    triggerAction(action);
    event->accept();
}

void ChannelScrollBar::paintEvent(QPaintEvent *event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()
                     ->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this)
                     .adjusted(2, 2, -2, -2);
    focus.backgroundColor = palette().color(QPalette::Button);
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

} // namespace tintaro
