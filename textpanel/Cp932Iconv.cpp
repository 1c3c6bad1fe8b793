// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/Cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <iterator>
#include <memory>

namespace tintaro {

namespace {

constexpr char16_t ReplacementCharacter = u'\uFFFD';

} // namespace

// glibc's converter rather than QStringDecoder: Qt's ICU converter for these names is IBM-943,
// which swaps the control bytes 0x1A, 0x1C and 0x7F, turns invalid single bytes into the control
// character U+001A, and silently drops a lead byte left at the end. Nothing when glibc has no
// CP932 module.
// glibc converts CP932 in one step only to its own UCS-4, wchar_t; UTF-16 or UCS-2 would be a
// second step for every character, which took about as long again. So the characters come as
// wchar_t a chunk at a time and are narrowed here: all of CP932's lie in the BMP, outside the
// surrogates.
std::optional<Cp932Text> DecodeCp932(QByteArrayView bytes) {
    static_assert(sizeof(wchar_t) == sizeof(char32_t), "glibc's wchar_t holds UCS-4");
    const iconv_t opened = iconv_open("WCHAR_T", "CP932");
    if (opened == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, &iconv_close);

    Cp932Text result;
    // Each input byte yields at most one UTF-16 unit, replacements included.
    result.text.resize(bytes.size());
    char16_t *const outBegin = reinterpret_cast<char16_t *>(result.text.data());
    char16_t *const outEnd = outBegin + bytes.size();
    char16_t *out = outBegin;
    // iconv's signature isn't const-correct; it only reads the input.
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    wchar_t chunk[4096];
    while (inLeft > 0 && out < outEnd) {
        char *chunkEnd = reinterpret_cast<char *>(chunk);
        size_t chunkLeft = std::min(std::size(chunk), size_t(outEnd - out)) * sizeof(wchar_t);
        const bool stopped =
            iconv(converter.get(), &in, &inLeft, &chunkEnd, &chunkLeft) == static_cast<size_t>(-1);
        const int reason = stopped ? errno : 0;
        out = std::transform(chunk, reinterpret_cast<wchar_t *>(chunkEnd), out,
                             [](wchar_t unit) { return static_cast<char16_t>(unit); });
        if (!stopped || reason == E2BIG) {
            continue;
        }
        if (reason == EINVAL) {
            result.cutOffLength = static_cast<qsizetype>(inLeft);
            break;
        }
        if (reason != EILSEQ || out == outEnd) {
            break; // cannot happen given the sizing above; stop rather than spin
        }
        // Replace only the first byte: the next one may well start a valid character.
        *out++ = ReplacementCharacter;
        ++result.strayBytes;
        ++in;
        --inLeft;
    }
    result.text.truncate(out - outBegin);
    return result;
}

} // namespace tintaro
