#include "textpanel/TextDecoding.h"

#include <QStringDecoder>
#include <QtGlobal>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <optional>

namespace tintaro {
namespace {

constexpr char16_t ReplacementCharacter = u'\uFFFD';

// QString holds UTF-16 in the machine's byte order.
constexpr const char *Utf16Name = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE";

std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
    // Stateless, so that a sequence cut off at the end counts as invalid rather than being held
    // back for input that never comes.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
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

struct Cp932Text {
    QString text;
    // Bytes at the end that start a character the data cuts off; they are not in text.
    qsizetype cutOffLength = 0;
};

// glibc's converter rather than QStringDecoder: Qt's ICU converter for these names is IBM-943,
// which swaps the control bytes 0x1A, 0x1C and 0x7F, turns invalid single bytes into the control
// character U+001A, and silently drops a lead byte left at the end.
Cp932Text DecodeCp932(QByteArrayView bytes) {
    const iconv_t opened = iconv_open(Utf16Name, "CP932");
    if (opened == reinterpret_cast<iconv_t>(-1)) {
        // No CP932 module installed: still show something, with the invalid bytes replaced.
        return {QString::fromUtf8(bytes), 0};
    }
    const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, &iconv_close);

    Cp932Text result;
    // Every character CP932 has lies in the BMP, so each input byte yields at most one UTF-16
    // unit, replacements included.
    result.text.resize(bytes.size());
    char *const outBegin = reinterpret_cast<char *>(result.text.data());
    char *out = outBegin;
    size_t outLeft = static_cast<size_t>(bytes.size()) * sizeof(QChar);
    // iconv's signature isn't const-correct; it only reads the input.
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = static_cast<size_t>(bytes.size());
    while (inLeft > 0) {
        if (iconv(converter.get(), &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1)) {
            break;
        }
        if (errno == EINVAL) {
            result.cutOffLength = static_cast<qsizetype>(inLeft);
            break;
        }
        if (errno != EILSEQ || outLeft < sizeof(QChar)) {
            break; // cannot happen given the sizing above; stop rather than spin
        }
        // Replace only the first byte: the next one may well start a valid character.
        const qsizetype written = (out - outBegin) / qsizetype(sizeof(QChar));
        result.text[written] = QChar(ReplacementCharacter);
        out += sizeof(QChar);
        outLeft -= sizeof(QChar);
        ++in;
        --inLeft;
    }
    result.text.truncate((out - outBegin) / qsizetype(sizeof(QChar)));
    return result;
}

} // namespace

QString DecodeTextFileBytes(QByteArrayView bytes) {
    if (std::optional<QString> text = DecodeUtf8(bytes)) {
        return *text;
    }
    Cp932Text decoded = DecodeCp932(bytes);
    // At the true end of the file a lone lead byte is just another invalid byte.
    if (decoded.cutOffLength > 0) {
        decoded.text += QString(decoded.cutOffLength, QChar(ReplacementCharacter));
    }
    return decoded.text;
}

qsizetype WholeCharactersLength(QByteArrayView bytes) {
    const qsizetype utf8CutOff = Utf8CutOffLength(bytes);
    if (DecodeUtf8(bytes.chopped(utf8CutOff))) {
        return bytes.size() - utf8CutOff;
    }
    return bytes.size() - DecodeCp932(bytes).cutOffLength;
}

} // namespace tintaro
