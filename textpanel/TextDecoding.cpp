// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/TextDecoding.h"

#include "textpanel/Cp932.h"

#include <QStringDecoder>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace tintaro {
namespace {

constexpr char16_t ReplacementCharacter = u'\uFFFD';

constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView Utf16LeMark("\xFF\xFE");
constexpr QByteArrayView Utf16BeMark("\xFE\xFF");

// Neither mark can start text in UTF-8 or CP932, where 0xFE and 0xFF never occur.
std::optional<QStringConverter::Encoding> Utf16ByMark(QByteArrayView bytes) {
    if (bytes.startsWith(Utf16LeMark)) {
        return QStringConverter::Utf16LE;
    }
    if (bytes.startsWith(Utf16BeMark)) {
        return QStringConverter::Utf16BE;
    }
    return std::nullopt;
}

char16_t Utf16UnitAt(QByteArrayView bytes, qsizetype at, QStringConverter::Encoding encoding) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return encoding == QStringConverter::Utf16LE ? char16_t(first | second << 8)
                                                 : char16_t(first << 8 | second);
}

QString DecodeUtf16(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    // Drops the mark; an odd byte at the end becomes U+FFFD.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    // Qt passes unpaired surrogates through; like any other unit that means nothing they show as
    // U+FFFD.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (text.at(i).isSurrogate()) {
            text[i] = QChar(ReplacementCharacter);
        }
    }
    return text;
}

// Each byte that isn't part of a whole character becomes U+FFFD; the mark is dropped.
QString DecodeUtf8(QByteArrayView bytes, bool *hasStrayBytes = nullptr) {
    // Stateless, so that a sequence cut off at the end counts as stray bytes rather than being
    // held back for input that never comes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (hasStrayBytes != nullptr) {
        *hasStrayBytes = decoder.hasError();
    }
    return text;
}

// The length of the well-formed UTF-8 character that bytes start with; 0 when they start with
// none.
qsizetype Utf8CharacterLength(QByteArrayView bytes) {
    const auto byteAt = [bytes](qsizetype at) {
        return static_cast<unsigned char>(bytes[at]);
    };
    const unsigned char lead = byteAt(0);
    if (lead < 0x80) {
        return 1;
    }
    // The range of the second byte excludes overlong forms, surrogates and code points past
    // U+10FFFF.
    qsizetype length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondMin = lead == 0xE0 ? 0xA0 : 0x80;
        secondMax = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondMin = lead == 0xF0 ? 0x90 : 0x80;
        secondMax = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < length || byteAt(1) < secondMin || byteAt(1) > secondMax) {
        return 0;
    }
    for (qsizetype i = 2; i < length; ++i) {
        if ((byteAt(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

struct Utf8Census {
    // Bytes that are part of no character; each shows as one U+FFFD.
    qsizetype strayBytes = 0;
    qsizetype multiByteCharacters = 0;
};

// This runs over every Shift-JIS file at start, so the bytes that settle themselves are settled
// without the full character test: ASCII eight bytes at a time, and the bytes that can't lead a
// UTF-8 character (all of Shift-JIS's kanji lead bytes among them) one by one.
Utf8Census CountUtf8(QByteArrayView bytes) {
    constexpr quint64 HighBits = 0x8080'8080'8080'8080;
    const auto *const data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    Utf8Census census;
    for (qsizetype at = 0; at < size;) {
        const unsigned char lead = data[at];
        if (lead < 0x80) {
            ++at;
            for (quint64 word = 0; size - at >= qsizetype(sizeof word); at += sizeof word) {
                std::memcpy(&word, data + at, sizeof word);
                if ((word & HighBits) != 0) {
                    break;
                }
            }
            continue;
        }
        const qsizetype length =
            lead < 0xC2 || lead > 0xF4 ? 0 : Utf8CharacterLength(bytes.sliced(at));
        if (length == 0) {
            ++census.strayBytes;
            ++at;
            continue;
        }
        ++census.multiByteCharacters;
        at += length;
    }
    return census;
}

// How many bytes at the end start a UTF-8 sequence that the data cuts off.
qsizetype Utf8CutOffLength(QByteArrayView bytes) {
    // A sequence is at most four bytes, so a cut-off one has its lead byte among the last three.
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;
        }
        const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

struct Utf8OrCp932Text {
    QString text;
    bool isUtf8 = true;
    // For CP932: bytes at the end that start a character the data cuts off; not in text.
    qsizetype cutOffLength = 0;
};

// How far into the text a stray UTF-8 byte is looked for before the text is taken to be UTF-8.
// Shift-JIS text almost always has one among its first Japanese characters, so a few lines suffice.
constexpr qsizetype Utf8ProbeLength = 4096;

// Only picks which pass comes first; the census and the decoders make the choice.
bool StartsLikeUtf8(QByteArrayView bytes) {
    const QByteArrayView start = bytes.first(qMin(bytes.size(), Utf8ProbeLength));
    // A character that the probe's end cuts off is no stray byte.
    return CountUtf8(start.chopped(Utf8CutOffLength(start))).strayBytes == 0;
}

// CP932 takes almost any pair of high bytes for a character, so UTF-8 text hardly ever leaves it a
// stray byte, whereas Shift-JIS text read as UTF-8 leaves several stray bytes for each multi-byte
// character that it forms by chance (a fifth of one each, in Japanese prose). So text with more
// than twice as many UTF-8 characters as stray bytes is UTF-8 with a few accidents in it, such as
// one odd byte pasted in; otherwise the reading that leaves fewer bytes unexplained wins, UTF-8
// on a tie.
// Text that starts like UTF-8 is decoded as UTF-8 straight away, which for whole UTF-8 is the only
// pass. Other text is counted first, so that Shift-JIS takes two passes (the census and CP932),
// not three with a UTF-8 reading that would be thrown away.
Utf8OrCp932Text DecodeUtf8OrCp932(QByteArrayView bytes) {
    const bool marked = bytes.startsWith(Utf8Mark);
    std::optional<QString> utf8;
    if (marked || StartsLikeUtf8(bytes)) {
        bool hasStrayBytes = false;
        utf8 = DecodeUtf8(bytes, &hasStrayBytes);
        if (!hasStrayBytes || marked) {
            return {std::move(*utf8), true, 0};
        }
    }
    const auto asUtf8 = [bytes, &utf8] {
        return Utf8OrCp932Text{utf8 ? std::move(*utf8) : DecodeUtf8(bytes), true, 0};
    };
    // The census finds a stray byte exactly where the UTF-8 decoder has one to replace.
    const Utf8Census census = CountUtf8(bytes);
    if (census.strayBytes == 0 || census.multiByteCharacters > 2 * census.strayBytes) {
        return asUtf8();
    }
    std::optional<Cp932Text> cp932 = DecodeCp932(bytes);
    if (!cp932 || census.strayBytes <= cp932->strayBytes + cp932->cutOffLength) {
        return asUtf8();
    }
    return {std::move(cp932->text), false, cp932->cutOffLength};
}

} // namespace

QString DecodeTextFileBytes(QByteArrayView bytes) {
    if (const auto utf16 = Utf16ByMark(bytes)) {
        return DecodeUtf16(bytes, *utf16);
    }
    Utf8OrCp932Text decoded = DecodeUtf8OrCp932(bytes);
    // At the true end of the file a lone lead byte is just another stray byte.
    if (decoded.cutOffLength > 0) {
        decoded.text += QString(decoded.cutOffLength, QChar(ReplacementCharacter));
    }
    return decoded.text;
}

qsizetype WholeCharactersLength(QByteArrayView bytes) {
    if (const auto utf16 = Utf16ByMark(bytes)) {
        // The mark is one unit, so units start at even offsets.
        qsizetype length = bytes.size() - bytes.size() % 2;
        if (length >= 4 && QChar::isHighSurrogate(Utf16UnitAt(bytes, length - 2, *utf16))) {
            length -= 2;
        }
        return length;
    }
    const qsizetype utf8CutOff = Utf8CutOffLength(bytes);
    if (DecodeUtf8OrCp932(bytes.chopped(utf8CutOff)).isUtf8) {
        return bytes.size() - utf8CutOff;
    }
    const std::optional<Cp932Text> cp932 = DecodeCp932(bytes);
    return bytes.size() - (cp932 ? cp932->cutOffLength : 0);
}

qsizetype LengthThroughLastLineBreak(QByteArrayView bytes) {
    if (const auto utf16 = Utf16ByMark(bytes)) {
        for (qsizetype at = bytes.size() - bytes.size() % 2 - 2; at >= 2; at -= 2) {
            const char16_t unit = Utf16UnitAt(bytes, at, *utf16);
            if (unit == u'\r' || unit == u'\n') {
                return at + 2;
            }
        }
        return 0;
    }
    // CR and LF never occur inside a UTF-8 or CP932 character.
    return qMax(bytes.lastIndexOf('\r'), bytes.lastIndexOf('\n')) + 1;
}

} // namespace tintaro
