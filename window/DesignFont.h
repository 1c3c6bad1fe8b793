// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

namespace tintaro {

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
