// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/Contrast.h"

#include <QString>
#include <QStringView>

namespace tintaro {

// The text panel's sample as it goes on the clipboard: lines broken by CR LF, as the panel holds
// them, in the two colours.
struct SampleHtml {
    // An HTML fragment that an office program or a mail composer shows in the two colours, each
    // line kept and the text escaped.
    QString html;
    // The same lines, broken as a plain-text paste on this system expects them.
    QString plain;
};

SampleHtml BuildSampleHtml(QStringView panelText, Rgb background, Rgb text);

} // namespace tintaro
