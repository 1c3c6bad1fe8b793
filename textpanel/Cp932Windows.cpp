// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/Cp932.h"

#include <windows.h>

namespace tintaro {

namespace {

constexpr UINT ShiftJisCodePage = 932;
constexpr char16_t ReplacementCharacter = u'\uFFFD';

bool IsLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// Windows' table reads 0x80 as U+0080 and 0xA0, 0xFD, 0xFE and 0xFF as U+F8F0 to U+F8F3 (Wine's
// only 0x80), where glibc's, like Shift-JIS itself, has no character: a C1 control and four
// private-use points that no font draws. They stay stray bytes here as on Linux, so that the same
// file shows the same text on both, and the choice between UTF-8 and Shift-JIS, which counts stray
// bytes, comes out the same. Every other byte and pair is read alike by the two tables.
bool IsStraySingleByte(unsigned char byte) {
    return byte == 0x80 || byte == 0xA0 || byte >= 0xFD;
}

// Converts whole characters; 0 when Windows finds one of them invalid.
int Convert(const unsigned char *bytes, qsizetype length, char16_t *out) {
    return MultiByteToWideChar(ShiftJisCodePage, MB_ERR_INVALID_CHARS,
                               reinterpret_cast<const char *>(bytes), int(length),
                               reinterpret_cast<wchar_t *>(out), int(length));
}

// How far from `at` the next run reaches: whole characters by the lead-byte table, up to `most`
// bytes, ending before a stray single byte or a lead byte that the data cuts off.
qsizetype RunEnd(const unsigned char *bytes, qsizetype size, qsizetype at, qsizetype most) {
    qsizetype end = at;
    while (end < size && end - at < most && !IsStraySingleByte(bytes[end])) {
        const qsizetype length = IsLeadByte(bytes[end]) ? 2 : 1;
        if (end + length > size) {
            break;
        }
        end += length;
    }
    return end;
}

} // namespace

// MultiByteToWideChar with MB_ERR_INVALID_CHARS converts a run at once but only says that it
// failed, not where. The bytes go in runs that grow while they convert; in a run that fails, the
// characters are converted one at a time up to the invalid one, whose lead byte alone becomes
// U+FFFD, as glibc does it: the byte after it may well start a valid character. Runs start short
// again after a failure, so that text full of invalid pairs costs a few characters per failure.
std::optional<Cp932Text> DecodeCp932(QByteArrayView bytes) {
    if (!IsValidCodePage(ShiftJisCodePage)) {
        return std::nullopt;
    }
    constexpr qsizetype ShortestRun = 16;
    constexpr qsizetype LongestRun = 1 << 20;
    const auto *const data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();

    Cp932Text result;
    // Each input byte yields at most one UTF-16 unit, replacements included.
    result.text.resize(size);
    char16_t *const outBegin = reinterpret_cast<char16_t *>(result.text.data());
    char16_t *out = outBegin;
    qsizetype at = 0;
    qsizetype run = ShortestRun;
    while (at < size) {
        if (IsStraySingleByte(data[at])) {
            *out++ = ReplacementCharacter;
            ++result.strayBytes;
            ++at;
            continue;
        }
        const qsizetype end = RunEnd(data, size, at, run);
        if (end == at) {
            // A lead byte with nothing after it.
            result.cutOffLength = size - at;
            break;
        }
        if (const int converted = Convert(data + at, end - at, out); converted > 0) {
            out += converted;
            at = end;
            run = qMin(2 * run, LongestRun);
            continue;
        }
        while (at < end) {
            const qsizetype length = IsLeadByte(data[at]) ? 2 : 1;
            if (Convert(data + at, length, out) != 1) {
                *out++ = ReplacementCharacter;
                ++result.strayBytes;
                ++at;
                break;
            }
            ++out;
            at += length;
        }
        run = ShortestRun;
    }
    result.text.truncate(out - outBegin);
    return result;
}

} // namespace tintaro
