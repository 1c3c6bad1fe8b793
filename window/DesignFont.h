// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace tintaro {

struct DesignFace {
    QString family;
    // Whether the family is the design face itself rather than a substitute.
    bool isDesignFace = false;
};

// The best of the installed fonts, each given by all of its family names (the one Qt lists it
// under first): "ＭＳ Ｐゴシック" by either of its names, else the first Japanese proportional
// Gothic substitute, named as Qt lists it.
DesignFace ChooseDesignFace(const QList<QStringList> &installed);

// The face every text on the window is drawn in: "ＭＳ Ｐゴシック" where it is installed, else
// the first Japanese proportional Gothic face found, looked up once per run.
QString DesignFamily();

// Whether DesignFamily() is the design face itself rather than a substitute.
bool HasDesignFace();

// The window's font at one of its design sizes. The design face is used at that point size. A
// substitute is used one pixel smaller than the design face's em: its glyphs are wider, and at
// that size the window's captions, the widest value "255", the widest codes and tags still fit
// the boxes the design measured with its own face.
QFont DesignFont(qreal pointSize);

} // namespace tintaro
