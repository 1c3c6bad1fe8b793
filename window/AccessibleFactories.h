// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

namespace tintaro {

// Tells Qt's accessibility how to present the window's own widgets: Form1 as an application's
// frame, each AccessKeyLabel as static text naming its control. Called once at start, before the
// first widget is made (main() and the tests that look at the accessible tree); calling it again
// adds nothing.
void InstallAccessibleFactories();

} // namespace tintaro
