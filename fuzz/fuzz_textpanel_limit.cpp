// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// The panel's read limit, through the real file: text.txt is ReadLimit - Window bytes of "a"
// (written once) followed by the fuzzer's bytes (rewritten for each input), so that the input
// straddles the limit. The panel is read with a limit of ReadLimit bytes in place of the program's
// 1 MiB: the rules are the same at any even limit, and a file of a few hundred bytes lets the
// fuzzer try thousands of inputs a second where a megabyte each allowed a dozen (tst_textpanel
// covers the real limit). Aborts when the panel shows anything but
//  - the whole file, when it fits within the limit;
//  - the file up to its last line break within the limit, when it goes on past the limit and has a
//    break there;
//  - otherwise the file cut at the limit, less at most one character left incomplete there: exactly
//    the UTF-8 character cut there when the rest is whole UTF-8, and nothing when the part within
//    the limit is whole UTF-8.
// Every candidate is the panel of a prefix of the file no longer than the limit, so the result
// never comes from more than the limit. The candidates are computed on short byte strings: the
// "a"s before the input decode to themselves and only lengthen the first line.

#include "textpanel/TextPanel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace tintaro {
namespace {

// How many of the input's first bytes lie within the limit.
constexpr qsizetype Window = 64;
constexpr qsizetype ReadLimit = 256;
constexpr qsizetype Prefix = ReadLimit - Window;
static_assert(ReadLimit % 2 == 0 && ReadLimit <= TextPanelReadLimit);

struct Scratch {
    std::string directory;
    int file = -1;
};

Scratch scratch;

void Require(bool rule, const char *what) {
    if (!rule) {
        std::fprintf(stderr, "read limit broken: %s\n", what);
        std::abort();
    }
}

void RemoveScratch() {
    if (scratch.file >= 0) {
        ::close(scratch.file);
        ::unlink((scratch.directory + "/text.txt").c_str());
        ::rmdir(scratch.directory.c_str());
    }
}

void SetUp() {
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tintaro-fuzz-limit-XXXXXX";
    Require(::mkdtemp(pattern.data()) != nullptr, "a scratch directory (mkdtemp failed)");
    scratch.directory = pattern;
    scratch.file = ::open((scratch.directory + "/text.txt").c_str(),
                          O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Require(scratch.file >= 0, "a scratch text.txt (open failed)");
    std::atexit(RemoveScratch);
    const QByteArray prefix(Prefix, 'a');
    Require(::pwrite(scratch.file, prefix.constData(), size_t(prefix.size()), 0) == Prefix,
            "the scratch file's prefix (write failed)");
}

void WriteInput(QByteArrayView input) {
    Require(::pwrite(scratch.file, input.data(), size_t(input.size()), Prefix) == input.size(),
            "the input in the scratch file (write failed)");
    Require(::ftruncate(scratch.file, Prefix + input.size()) == 0,
            "the scratch file's length (ftruncate failed)");
}

// The panel of the file's first Prefix + length bytes.
QString PanelOfFirst(QByteArrayView input, qsizetype length) {
    static const QString leadingAs(Prefix - 1, u'a');
    return leadingAs + PanelTextFromBytes(QByteArray("a") + input.first(length).toByteArray());
}

bool IsWholeUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

// How many bytes at the end start a UTF-8 character that needs more bytes than are there, when
// all before them is whole UTF-8; 0 when the end is no such cut character.
qsizetype CutUtf8Character(QByteArrayView bytes) {
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if (byte >= 0x80 && byte < 0xC0) {
            continue; // a continuation byte: the start is further back
        }
        const qsizetype needs = byte >= 0xC2 && byte <= 0xDF   ? 2
                                : byte >= 0xE0 && byte <= 0xEF ? 3
                                : byte >= 0xF0 && byte <= 0xF4 ? 4
                                                               : 0;
        return needs > back && IsWholeUtf8(bytes.chopped(back)) ? back : 0;
    }
    return 0;
}

void Check(QByteArrayView input) {
    WriteInput(input);
    const QString shown = ReadPanelText(QString::fromStdString(scratch.directory), ReadLimit).text;

    if (input.size() <= Window) {
        Require(shown == PanelOfFirst(input, input.size()), "a file within the limit shown whole");
        return;
    }
    const QByteArrayView within = input.first(Window);
    const qsizetype lastBreak = qMax(within.lastIndexOf('\r'), within.lastIndexOf('\n'));
    if (lastBreak >= 0) {
        Require(shown == PanelOfFirst(input, lastBreak + 1),
                "a longer file cut after its last break within the limit");
        return;
    }
    // A UTF-8 character is at most four bytes, so at most three of it can stand before the limit.
    qsizetype dropped = 0;
    while (dropped <= 3 && shown != PanelOfFirst(input, Window - dropped)) {
        ++dropped;
    }
    Require(dropped <= 3, "a longer file without a break cut at the limit");
    Require(dropped == 0 || !IsWholeUtf8(within), "no whole UTF-8 character dropped at the limit");
    if (const qsizetype cut = CutUtf8Character(within)) {
        Require(dropped == cut, "a UTF-8 character cut at the limit dropped, and only it");
    }
}

} // namespace
} // namespace tintaro

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    tintaro::SetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    tintaro::Check(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
