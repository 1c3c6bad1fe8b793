// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/FaceListing.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace tintaro {

// A face has a name in every language its font carries, and Qt lists it under the one that suits
// the locale ("IPA Pゴシック" under Japanese, "IPAPGothic" elsewhere): QFontDatabase::families()
// would miss the English name, and hasFamily() runs the font system's alias substitution for every
// name it is asked about. Fontconfig lists all of a font's names, first the one in the locale's
// language, as it gives them to Qt, in one listing of every font.
QList<QStringList> InstalledFaceNames() {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                          &FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr), &FcObjectSetDestroy);
    if (!pattern || !objects) {
        return {};
    }
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), &FcFontSetDestroy);
    QList<QStringList> faces;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        QStringList names;
        FcChar8 *name = nullptr;
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &name) == FcResultMatch;
             ++k) {
            names.append(QString::fromUtf8(reinterpret_cast<const char *>(name)));
        }
        if (!names.isEmpty()) {
            faces.append(names);
        }
    }
    return faces;
}

} // namespace tintaro
