// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/DesignFont.h"

#include "window/FaceListing.h"

#include <QString>
#include <iterator>

namespace tintaro {

namespace {

// The faces the window can be drawn in, best first: the design face under its Japanese and its
// English name (a font made elsewhere may carry only one of them), then the substitutes.
constexpr int DesignFaceNames = 2;
const char16_t *const Candidates[] = {
    u"ＭＳ Ｐゴシック",  u"MS PGothic",   u"IPAPGothic",  u"VL PGothic",
    u"Noto Sans CJK JP", u"TakaoPGothic", u"IPAexGothic",
};

// Font systems compare family names without regard to case or blanks.
QString Folded(QString name) {
    name.remove(u' ');
    return name.toCaseFolded();
}

} // namespace

// Asking for a family that is not installed makes the font system sort its fallbacks again for
// every size, so only an installed face is asked for, under the name Qt lists it by.
DesignFace ChooseDesignFace(const QList<QStringList> &installed) {
    QStringList folded;
    for (const char16_t *candidate : Candidates) {
        folded.append(Folded(QString::fromUtf16(candidate)));
    }
    qsizetype best = std::size(Candidates);
    QString bestName;
    for (const QStringList &names : installed) {
        for (const QString &name : names) {
            const qsizetype rank = folded.indexOf(Folded(name));
            if (rank >= 0 && rank < best) {
                best = rank;
                bestName = names.first();
            }
        }
        if (best == 0) {
            break;
        }
    }
    if (bestName.isEmpty()) {
        // Nothing Japanese is installed: let the font system choose, as it would for any name.
        return {QString::fromUtf16(Candidates[0]), false};
    }
    return {bestName, best < DesignFaceNames};
}

namespace {

const DesignFace &ChosenFace() {
    // Looked up once per run.
    static const DesignFace face = ChooseDesignFace(InstalledFaceNames());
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
