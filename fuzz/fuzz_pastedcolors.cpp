// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// Arbitrary bytes as the clipboard's text, and as its HTML, read as UTF-8 the way a paste decodes
// it. Aborts when
//  - the result both sets a colour and names a problem, or does neither;
//  - a colour alone comes with a named background or text colour, or comes from HTML at all;
//  - the text, padded to the read limit, reads differently with a colour after it: what lies past
//    the limit must never count.
// The text is read with a limit of ReadLimit code units in place of the program's 64 Ki: the rules
// are the same at any limit, and a padded text of a few hundred characters lets the fuzzer try
// thousands of inputs a second where 64 Ki each allowed about a hundred (tst_clipboard covers
// the real limit).

#include "clipboard/PastedColors.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tintaro {
namespace {

void Require(bool rule, const char *what) {
    if (!rule) {
        std::fprintf(stderr, "pasted colours rule broken: %s\n", what);
        std::abort();
    }
}

constexpr qsizetype ReadLimit = 256;

bool Same(const PastedColors &a, const PastedColors &b) {
    return a.background == b.background && a.text == b.text && a.alone == b.alone &&
           a.problem == b.problem;
}

} // namespace
} // namespace tintaro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace tintaro;
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    text.truncate(ReadLimit);
    Require(!ReadPastedHtml(text, ReadLimit).alone, "HTML names no colour alone");

    // Padded with spaces to the limit, the tail lies wholly beyond it.
    const QString padded = text + QString(ReadLimit - text.size(), u' ');
    const QString tail = QStringLiteral("<body bgcolor=red> #fff");
    for (auto read : {+[](QStringView t) { return ReadPastedColors(t, ReadLimit); },
                      +[](QStringView t) {
                          return ReadPastedHtml(t, ReadLimit);
                      }}) {
        const PastedColors p = read(text);
        const bool sets = p.background || p.text || p.alone;
        Require(sets != (p.problem != PasteProblem::None), "either colours or a problem");
        Require(!p.alone || (!p.background && !p.text), "a colour alone is alone");
        Require(Same(read(padded + tail), read(padded)), "nothing past the limit counts");
    }
    return 0;
}
