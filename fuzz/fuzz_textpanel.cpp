// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// Arbitrary bytes as the contents of text.txt, through the step that makes the panel's text of
// them. Aborts when the result breaks one of the panel's rules:
//  - it is empty only when the input holds no text (nothing, or a lone byte-order mark), and
//    otherwise ends with CR LF;
//  - every CR in it is followed by LF, and every LF preceded by CR;
//  - it holds one CR LF per line of the input, where CR, LF and CR LF each end one line and the
//    end of the input ends a last line that has no break of its own; after a UTF-16 byte-order
//    mark these are UTF-16 code units (an odd byte at the end is one more character);
//  - between the breaks stand exactly the characters that the decoder makes of the bytes;
//  - it is at most two UTF-16 units per input byte and one closing break long.

#include "textpanel/TextDecoding.h"
#include "textpanel/TextPanel.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tintaro {
namespace {

void Require(bool rule, const char *what) {
    if (!rule) {
        std::fprintf(stderr, "panel rule broken: %s\n", what);
        std::abort();
    }
}

// The input's characters as far as line breaks go: bytes, or after a UTF-16 mark code units.
std::u16string Units(QByteArrayView bytes) {
    const bool little = bytes.startsWith("\xFF\xFE");
    const bool big = bytes.startsWith("\xFE\xFF");
    std::u16string units;
    if (!little && !big) {
        for (const char byte : bytes) {
            units += char16_t(static_cast<unsigned char>(byte));
        }
        return bytes == QByteArrayView("\xEF\xBB\xBF") ? std::u16string() : units;
    }
    for (qsizetype i = 2; i < bytes.size(); i += 2) {
        if (i + 1 == bytes.size()) {
            units += u'?'; // the odd byte
            break;
        }
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units += little ? char16_t(first | second << 8) : char16_t(first << 8 | second);
    }
    return units;
}

qsizetype LinesIn(QByteArrayView bytes) {
    const std::u16string units = Units(bytes);
    qsizetype lines = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // A CR right before an LF ends its line together with that LF.
        const bool crOfCrLf = units[i] == u'\r' && i + 1 < units.size() && units[i + 1] == u'\n';
        if ((units[i] == u'\r' && !crOfCrLf) || units[i] == u'\n') {
            ++lines;
        }
    }
    if (!units.empty() && units.back() != u'\r' && units.back() != u'\n') {
        ++lines;
    }
    return lines;
}

QString WithoutBreaks(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

void Check(QByteArrayView bytes) {
    const QString panel = PanelTextFromBytes(bytes);
    const qsizetype lines = LinesIn(bytes);

    Require(panel.isEmpty() == (lines == 0), "empty exactly when the input has no text");
    Require(panel.isEmpty() || panel.endsWith(u"\r\n"), "ends with CR LF");
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < panel.size(); ++i) {
        if (panel[i] == u'\r') {
            Require(i + 1 < panel.size() && panel[i + 1] == u'\n', "every CR followed by LF");
            ++breaks;
        } else if (panel[i] == u'\n') {
            Require(i > 0 && panel[i - 1] == u'\r', "every LF preceded by CR");
        }
    }
    Require(breaks == lines, "one CR LF per line of the input");
    Require(WithoutBreaks(panel) == WithoutBreaks(DecodeTextFileBytes(bytes)),
            "the decoded characters, no more and no fewer");
    Require(panel.size() <= 2 * bytes.size() + 2, "bounded by the input's size");
}

} // namespace
} // namespace tintaro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    tintaro::Check(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
