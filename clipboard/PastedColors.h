// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/Contrast.h"

#include <QStringView>
#include <optional>

namespace tintaro {

// Why a pasted text gave no colours.
enum class PasteProblem {
    None,
    // Neither a body tag, nor CSS, nor one colour on its own.
    NoColour,
    // A colour that is not fully opaque: "transparent", or an alpha below 1.
    NotOpaque,
    // More than one colour, with nothing that says which is the background and which the text.
    SeveralColours,
};

// What a pasted text sets. A body tag or CSS names its colours; a colour alone names no group, and
// the window gives it to the group that has the focus.
struct PastedColors {
    std::optional<Rgb> background;
    std::optional<Rgb> text;
    std::optional<Rgb> alone;
    PasteProblem problem = PasteProblem::None;
};

// The most of the clipboard's text that is read, in UTF-16 code units, so that a huge clipboard
// still answers at once: a tag or a rule that sets colours is far shorter.
inline constexpr qsizetype PasteReadLimit = 64 * 1024;

// Reads the colours of a body tag (bgcolor, text), of CSS declarations (background-color,
// background, color; in rules or bare), or of one colour alone: #RGB, #RRGGBB, RRGGBB, rgb(),
// rgba(), hsl(), hsla() or a CSS colour name. Only the first readLimit code units are read: the
// program always reads PasteReadLimit; only fuzzers pass a smaller (positive) limit, so that the
// cut can be tried on texts of a few hundred characters. Either a colour is set or problem says why
// not.
PastedColors ReadPastedColors(QStringView text, qsizetype readLimit = PasteReadLimit);

} // namespace tintaro
