#include "window/DesignFont.h"

#include <QString>
#include <fontconfig/fontconfig.h>

namespace tintaro {

namespace {

struct Face {
    QString family;
    bool isDesignFace = false;
};

// A face has a name in every language its font carries, and Qt lists it under the one that suits
// the locale ("IPA Pゴシック" under Japanese, "IPAPGothic" elsewhere): QFontDatabase::families()
// would miss the English name, and hasFamily() runs the font system's alias substitution for every
// name it is asked about. Fontconfig's listing matches a name against all of a font's names and
// gives the font's names first in the locale's language, as it gives them to Qt. Returns that
// first name, the one Qt lists the face under, or an empty string when no font has the name.
QString InstalledName(const QString &family) {
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    QString name;
    if (pattern && objects &&
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()))) {
        if (FcFontSet *fonts = FcFontList(nullptr, pattern, objects)) {
            FcChar8 *first = nullptr;
            if (fonts->nfont > 0 &&
                FcPatternGetString(fonts->fonts[0], FC_FAMILY, 0, &first) == FcResultMatch) {
                name = QString::fromUtf8(reinterpret_cast<const char *>(first));
            }
            FcFontSetDestroy(fonts);
        }
    }
    if (objects) {
        FcObjectSetDestroy(objects);
    }
    if (pattern) {
        FcPatternDestroy(pattern);
    }
    return name;
}

// Asking for a family that is not installed makes fontconfig sort its fallbacks again for every
// size, so the face is looked up once and only an installed one is asked for.
Face FindFace() {
    const QString designFace = QStringLiteral("ＭＳ Ｐゴシック");
    // A font made elsewhere may carry only one of the face's two names.
    for (const QString &family : {designFace, QStringLiteral("MS PGothic")}) {
        if (QString name = InstalledName(family); !name.isEmpty()) {
            return {name, true};
        }
    }
    for (const QString &family : {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                  QStringLiteral("Noto Sans CJK JP"),
                                  QStringLiteral("TakaoPGothic"), QStringLiteral("IPAexGothic")}) {
        if (QString name = InstalledName(family); !name.isEmpty()) {
            return {name, false};
        }
    }
    // Nothing Japanese is installed: let the font system choose, as it would for any name.
    return {designFace, false};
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
