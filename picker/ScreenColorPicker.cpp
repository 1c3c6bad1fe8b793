// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/ScreenColorPicker.h"

#include "picker/FrozenScreenPicker.h"

#include <QWidget>

namespace tintaro {

// What every platform shares; how a pick starts is the platform's (ScreenColorPickerPortal.cpp
// on Linux, ScreenColorPickerOwn.cpp on Windows).

ScreenColorPicker::ScreenColorPicker(QWidget *window, Fallback fallback)
    : QObject(window)
    , window_(window)
    , ownPickerPossible_(fallback == Fallback::OwnPicker) {}

ScreenColorPicker::~ScreenColorPicker() = default;

QString ScreenColorPicker::unavailableReason() {
    return tr("The desktop offers no colour picker");
}

void ScreenColorPicker::endTrueColors() {
    if (trueColorsOn_) {
        trueColorsOn_ = false;
        trueColors_(false);
    }
}

void ScreenColorPicker::pickOwn() {
    if (!own_) {
        own_ = new FrozenScreenPicker(this);
        connect(own_, &FrozenScreenPicker::picked, this, &ScreenColorPicker::picked);
        // The overlays held the keyboard; the window takes it back whatever the outcome.
        const auto giveKeyboardBack = [this] {
            if (window_ && !window_->isActiveWindow()) {
                window_->activateWindow();
            }
        };
        connect(own_, &FrozenScreenPicker::picked, this, giveKeyboardBack);
        connect(own_, &FrozenScreenPicker::cancelled, this, giveKeyboardBack);
    }
    own_->start(window_, trueColors_, loupeFont_);
}

void ScreenColorPicker::setAvailable(bool available) {
    if (available != available_) {
        available_ = available;
        emit availabilityChanged(available);
    }
}

} // namespace tintaro
