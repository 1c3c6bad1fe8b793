// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QString>

namespace tintaro {

// text.txt may come from any editor a Windows or Linux user has at hand:
//  - a UTF-16 byte-order mark (Notepad's "Unicode", either byte order) makes the rest UTF-16,
//  - a UTF-8 one makes it UTF-8,
//  - without a mark the bytes are read as UTF-8 or as CP932 (Japanese Windows Shift-JIS),
//    whichever explains them better.
// The mark itself is dropped, and whatever the chosen encoding can't read becomes U+FFFD.
QString DecodeTextFileBytes(QByteArrayView bytes);

// How many leading bytes of bytes end on a whole character, read the way DecodeTextFileBytes
// would read them once a character cut off at the end is dropped.
qsizetype WholeCharactersLength(QByteArrayView bytes);

// How many leading bytes of bytes end with their last CR or LF character; 0 when there is none.
// In UTF-16 text a break is a whole code unit, never one byte of another character.
qsizetype LengthThroughLastLineBreak(QByteArrayView bytes);

} // namespace tintaro
