// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/Contrast.h"

#include <QStringView>
#include <optional>

class QMimeData;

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
    // A colour written in a way CSS allows and this reading does not follow, such as color-mix(),
    // var() or a relative colour ("from").
    Unsupported,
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

// Reads the colours of markup and CSS, or of one colour alone. Markup: a body tag's bgcolor and
// text, the style attributes of any element, style elements. CSS: declarations of
// background-color, background and color, in rules or bare, ordered as the cascade orders them.
// One colour: #RGB, #RRGGBB, RRGGBB (a semicolon after it allowed), a CSS colour name, or a colour
// function of CSS Color 4 (CssColorValue.h). Only the first readLimit code units are read: the
// program always reads PasteReadLimit; only fuzzers pass a smaller (positive) limit, so that the
// cut can be tried on texts of a few hundred characters. Either a colour is set or problem says why
// not.
PastedColors ReadPastedColors(QStringView text, qsizetype readLimit = PasteReadLimit);

// The clipboard's HTML, as a browser, an office program or Copy Sample as HTML offers it: only its
// markup counts (a body tag, style attributes and elements), not the text it shows, and it names
// no colour alone.
PastedColors ReadPastedHtml(QStringView html, qsizetype readLimit = PasteReadLimit);

// What the clipboard offers (null when it holds nothing): its text, as the user sees and means it;
// when that holds no colour at all, its HTML, where a page's or a sample's colours are.
PastedColors ReadPastedColors(const QMimeData *mime);

} // namespace tintaro
