// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#pragma once

namespace tintaro {

// How many times the program has called operator new so far. Linking HeapCounter.cpp replaces the
// global operator new and delete to count; a benchmark reads the count before and after the code
// it watches.
long HeapAllocations();

} // namespace tintaro
