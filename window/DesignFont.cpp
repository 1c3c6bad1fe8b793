// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/DesignFont.h"

#include <QString>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <iterator>

namespace tintaro {

namespace {

struct Face {
    QString family;
    bool isDesignFace = false;
};

// The faces the window can be drawn in, best first: the design face under its Japanese and its
// English name (a font made elsewhere may carry only one of them), then the substitutes.
constexpr int DesignFaceNames = 2;
const char16_t *const Candidates[] = {
    u"ＭＳ Ｐゴシック",  u"MS PGothic",   u"IPAPGothic",  u"VL PGothic",
    u"Noto Sans CJK JP", u"TakaoPGothic", u"IPAexGothic",
};

// Fontconfig compares family names without regard to case or blanks.
QString Folded(QString name) {
    name.remove(u' ');
    return name.toCaseFolded();
}

// A face has a name in every language its font carries, and Qt lists it under the one that suits
// the locale ("IPA Pゴシック" under Japanese, "IPAPGothic" elsewhere): QFontDatabase::families()
// would miss the English name, and hasFamily() runs the font system's alias substitution for every
// name it is asked about. Fontconfig lists all of a font's names, first the one in the locale's
// language, as it gives them to Qt; one listing of every font finds the best candidate by any of
// its names. Asking for a family that is not installed makes fontconfig sort its fallbacks again
// for every size, so the face is looked up once and only an installed one is asked for, under the
// name Qt lists it by.
Face FindFace() {
    QStringList folded;
    for (const char16_t *candidate : Candidates) {
        folded.append(Folded(QString::fromUtf16(candidate)));
    }
    qsizetype best = std::size(Candidates);
    QString bestName;
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont && best > 0; ++i) {
        FcChar8 *name = nullptr;
        for (int k = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, k, &name) == FcResultMatch;
             ++k) {
            const qsizetype rank =
                folded.indexOf(Folded(QString::fromUtf8(reinterpret_cast<const char *>(name))));
            if (rank >= 0 && rank < best) {
                best = rank;
                FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name);
                bestName = QString::fromUtf8(reinterpret_cast<const char *>(name));
            }
        }
    }
    if (fonts) {
        FcFontSetDestroy(fonts);
    }
    if (objects) {
        FcObjectSetDestroy(objects);
    }
    if (pattern) {
        FcPatternDestroy(pattern);
    }
    if (bestName.isEmpty()) {
        // Nothing Japanese is installed: let the font system choose, as it would for any name.
        return {QString::fromUtf16(Candidates[0]), false};
    }
    return {bestName, best < DesignFaceNames};
}

const Face &ChosenFace() {
    static const Face face = FindFace();
    return face;
}

} // namespace

QString DesignFamily() {
    return ChosenFace().family;
}

bool HasDesignFace() {
    return ChosenFace().isDesignFace;
}

QFont DesignFont(qreal pointSize) {
    QFont font(DesignFamily());
    font.setStyleHint(QFont::SansSerif);
    if (HasDesignFace()) {
        font.setPointSizeF(pointSize);
    } else {
        // Screens are laid out at 96 logical dots per inch; Qt scales the pixels on denser ones.
        font.setPixelSize(qRound(pointSize * 96 / 72) - 1);
    }
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace tintaro
