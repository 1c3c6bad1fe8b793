// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "app/FontPreload.h"

namespace tintaro {

// This font system sets itself up quickly enough, or inside Qt, where no thread can help.
FontPreload::FontPreload() = default;

FontPreload::~FontPreload() = default;

void FontPreload::finish() {}

} // namespace tintaro
