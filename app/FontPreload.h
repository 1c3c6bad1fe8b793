// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thread>

namespace tintaro {

// The font system's own set-up begun on a thread of its own while the application object is
// built. Where Qt draws text through fontconfig, that set-up (parsing fontconfig's configuration)
// is about a quarter of the start-up, and Qt would only begin it with the window's first text box.
// One file for each font system, picked by CMake; elsewhere nothing is started.
class FontPreload {
public:
    // Before the application object, and before any other thread runs.
    FontPreload();
    // Waits for the thread.
    ~FontPreload();
    FontPreload(const FontPreload &) = delete;
    FontPreload &operator=(const FontPreload &) = delete;

    // Waits for the set-up: as soon as the application object is built, since ending that object
    // frees fontconfig's configuration, and before the first widget, so that Qt finds the set-up
    // done rather than doing it a second time beside the thread.
    void finish();

private:
    std::thread thread_;
};

} // namespace tintaro
