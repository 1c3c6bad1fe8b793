// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QStringList>

namespace tintaro {

// Every installed font's family names, each font's list led by the name Qt lists it under. The
// platform's own font system answers (FaceListingFontconfig.cpp on Linux), since Qt's database
// names a face in one language only.
QList<QStringList> InstalledFaceNames();

} // namespace tintaro
