// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QString>

namespace tintaro {

// The panel's text when no text.txt can be read.
QString TextPanelMissingMessage();

struct PanelText {
    // What the panel shows: the file's lines, or the missing-file message.
    QString text;
    // Whether a text.txt was read; false when text is the missing-file message.
    bool fromFile = false;
    // The user's own folder for text.txt, $XDG_CONFIG_HOME/tintaro, which they can always write
    // to, unlike the folder of an installed executable. Empty when the account has no usable home
    // and XDG_CONFIG_HOME names no folder either.
    QString userFolder;
};

// Whether a home folder ($HOME, or the account's home in the password database, which is asked
// when $HOME is not usable) can hold the user's folder for text.txt: an absolute path other than
// the root folder. A relative one would let the current directory decide, and "/" is what Qt
// makes of no home at all.
bool IsUsableHome(const QString &home);

// The most of text.txt the panel reads, so that a huge or endless file can neither stall start-up
// nor fill memory. Even, so that it never splits a UTF-16 code unit.
inline constexpr qsizetype TextPanelReadLimit = 1024 * 1024;

// The lines of text.txt, each followed by CR LF: from programDirectory when a regular file is
// there, else from the user's folder. Never throws; never blocks on special files. The program
// always reads up to TextPanelReadLimit; only tests and fuzzers pass a smaller readLimit (even and
// positive), so that the cut at the limit can be tried on files of a few bytes.
PanelText ReadPanelText(const QString &programDirectory, qsizetype readLimit = TextPanelReadLimit);

// The step from bytes to the panel's text on its own: the bytes decoded (TextDecoding.h), every
// line break made CR LF, and a last line without a break closed with one. It takes the file's
// contents once the limit has cut them; exposed so it can be tested and fuzzed without files.
QString PanelTextFromBytes(QByteArrayView bytes);

} // namespace tintaro
