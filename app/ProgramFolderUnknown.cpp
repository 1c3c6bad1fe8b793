// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/ProgramFolder.h"

namespace tintaro {

// No early answer here: the window reads text.txt itself once Qt has told it the folder.
QString EarlyProgramFolder() {
    return {};
}

} // namespace tintaro
