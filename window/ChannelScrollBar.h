// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QScrollBar>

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

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tintaro
