// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace tintaro {

// The folder of the running executable as QCoreApplication::applicationDirPath() gives it, found
// before there is an application object, which Qt's own answer needs. Empty where the system
// can't say that early. One file for each kind of system, picked by CMake.
QString EarlyProgramFolder();

} // namespace tintaro
