// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/DesignFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace tintaro {

namespace {

struct Face {
    QString family;
    bool isDesignFace = false;
};

// Asking for a family that is not installed makes fontconfig sort its fallbacks again for every
// size, so the face is looked up once and only an installed one is asked for. The installed
// families are listed once: QFontDatabase::hasFamily runs the font system's alias substitution
// for every name it is asked about.
Face FindFace() {
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString &family) {
        return installed.contains(family, Qt::CaseInsensitive);
    };
    const QString designFace = QStringLiteral("ＭＳ Ｐゴシック");
    // The face's Japanese and English names; the font system may list it under either.
    for (const QString &family : {designFace, QStringLiteral("MS PGothic")}) {
        if (isInstalled(family)) {
            return {family, true};
        }
    }
    for (const QString &family : {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                                  QStringLiteral("Noto Sans CJK JP"),
                                  QStringLiteral("TakaoPGothic"), QStringLiteral("IPAexGothic")}) {
        if (isInstalled(family)) {
            return {family, false};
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
