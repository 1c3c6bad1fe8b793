// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "picker/FrozenScreenPicker.h"
#include "picker/ScreenColorPicker.h"

namespace tintaro {

// On Windows there is no portal: any program may read the screen (QScreen::grabWindow), so every
// pick is Tintaro's own, and it is always available.

ScreenColorPicker::ScreenColorPicker(QWidget *window)
    : ScreenColorPicker(window, Fallback::OwnPicker) {}

bool ScreenColorPicker::pick() {
    if (!available_ || (own_ && own_->isOpen())) {
        return false;
    }
    pickOwn();
    return true;
}

void ScreenColorPicker::checkAvailability() {}

} // namespace tintaro
