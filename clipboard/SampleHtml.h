// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/Contrast.h"

#include <QString>
#include <QStringView>

namespace tintaro {

// The text panel's sample as it goes on the clipboard: the text as read from text.txt (every "&"
// the user's own, where the panel takes a lone one for an access key's mark), lines broken by
// CR LF, in the two colours and the panel's face and size.
struct SampleHtml {
    // An HTML fragment that an office program or a mail composer shows in the two colours, each
    // line kept and the text escaped.
    QString html;
    // The same lines, broken as a plain-text paste on this system expects them.
    QString plain;
};

SampleHtml BuildSampleHtml(QStringView fileText, Rgb background, Rgb text);

} // namespace tintaro
