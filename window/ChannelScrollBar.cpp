// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/ChannelScrollBar.h"

#include <QImage>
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

void ChannelScrollBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        coversItsBox_.reset();
    }
    QScrollBar::changeEvent(event);
}

void ChannelScrollBar::sliderChange(SliderChange change) {
    QScrollBar::sliderChange(change);
    repaintPending_ = true;
}

bool ChannelScrollBar::coversItsBox() {
    if (!coversItsBox_) {
        // Painted alone onto a see-through image, at the screen's density: any pixel the bar
        // leaves unpainted or only tints stays short of opaque.
        const qreal ratio = devicePixelRatioF();
        QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        probing_ = true;
        render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        probing_ = false;
        bool covers = true;
        for (int y = 0; y < image.height() && covers; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width() && covers; ++x) {
                covers = qAlpha(line[x]) == 255;
            }
        }
        coversItsBox_ = covers;
    }
    return *coversItsBox_;
}

void ChannelScrollBar::paintEvent(QPaintEvent *event) {
    // Whatever made the bar paint again (a new value, the pointer over it, the focus) may have
    // opened a gap in it. A bar that leaves gaps is repainted on every background step, and so
    // keeps that answer until another style or palette may close them: found again on every
    // step, it would cost a second paint of the bar each time.
    if (!probing_) {
        if (coversItsBox_.value_or(false)) {
            coversItsBox_.reset();
        }
        repaintPending_ = false;
    }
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
