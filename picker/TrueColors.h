// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace tintaro {

// How a pick asks the window to show its colours as they are, without a colour-vision view, and
// then as before: called with true, the window repaints its preview in its true colours and says
// whether that changed anything (false: no view was on); called with false, it goes back. A view
// shows other colours than the user's, and a pick from the preview must give the real ones.
using TrueColors = std::function<bool(bool on)>;

} // namespace tintaro
