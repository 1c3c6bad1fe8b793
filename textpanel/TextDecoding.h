#pragma once

#include <QByteArrayView>
#include <QString>

namespace tintaro {

// text.txt may come from a Windows editor of either era: bytes that are valid UTF-8 are read as
// UTF-8 with a leading byte-order mark dropped; anything else is read as CP932 (Japanese Windows
// Shift-JIS), and each byte that isn't valid there either becomes U+FFFD.
QString DecodeTextFileBytes(QByteArrayView bytes);

// How many leading bytes of bytes end on a whole character, read the way DecodeTextFileBytes
// would read them once a character cut off at the end is dropped.
qsizetype WholeCharactersLength(QByteArrayView bytes);

} // namespace tintaro
