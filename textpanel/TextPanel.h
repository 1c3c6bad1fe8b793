#pragma once

#include <QByteArrayView>
#include <QString>

namespace tintaro {

// The panel's text when text.txt can't be read.
QString TextPanelMissingMessage();

// What the text panel shows: the lines of <directory>/text.txt, each followed by CR LF, or the
// missing-file message when the file can't be read. Never throws; never blocks on special files.
QString LoadTextPanel(const QString &directory);

// The bytes-to-text step on its own (decode + split + CR LF), for the file's contents after the
// bound has been applied. Exposed so it can be tested and fuzzed without files.
QString PanelTextFromBytes(QByteArrayView bytes);

// The most of text.txt the panel reads, so that a huge or endless file can neither stall start-up
// nor fill memory.
inline constexpr qsizetype TextPanelReadLimit = 1024 * 1024;

} // namespace tintaro
