// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace tintaro {

// The Shift-JIS reading of text.txt, by the platform's own converter (Cp932Iconv.cpp on Linux),
// as the text was written on the Japanese systems the program was made for.
struct Cp932Text {
    QString text;
    // Bytes at the end that start a character the data cuts off; they are not in text.
    qsizetype cutOffLength = 0;
    // Bytes that became U+FFFD in text.
    qsizetype strayBytes = 0;
};

// The bytes decoded, each byte that starts no valid character as one U+FFFD; nothing when the
// platform has no CP932 converter.
std::optional<Cp932Text> DecodeCp932(QByteArrayView bytes);

} // namespace tintaro
