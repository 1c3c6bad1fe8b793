// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QScrollBar>
#include <optional>

namespace tintaro {

// A horizontal scroll bar whose keys step the way a desktop scroll bar's do: Left, Up and Page Up
// lower the value, Right, Down and Page Down raise it, Home and End go to the ends. QScrollBar
// inverts its keys so that vertical bars page downwards, which turns Left and Right around on a
// horizontal one. The focused bar marks its thumb, since the desktop's styles draw no focus on a
// scroll bar and a keyboard user has to see which channel the keys will move.
class ChannelScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ChannelScrollBar(QWidget *parent = nullptr);

    // Whether the bar, as it looks now, paints every pixel of its box, so that nothing of the
    // window behind it shows. Styles differ: Fusion fills the box, a style sheet or KDE's Breeze
    // may draw only a thin groove. Found by painting the bar once; a yes is kept until the bar
    // paints again, which every change of its looks brings.
    bool coversItsBox();

    // Whether the bar's value has changed since it last painted. Its repaint, already on its way,
    // brings the repaint of whatever lies under it, since the bar does not promise to cover it.
    bool repaintPending() const { return repaintPending_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    std::optional<bool> coversItsBox_;
    bool probing_ = false;
    bool repaintPending_ = false;
};

} // namespace tintaro
