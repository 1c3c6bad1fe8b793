#pragma once

#include <QByteArrayView>
#include <QString>

namespace tintaro {

// The panel's text when no text.txt can be read.
QString TextPanelMissingMessage();

// Names the folder where the user can create text.txt, for when none was found.
QString TextFileHint(const QString &folder);

struct PanelText {
    // What the panel shows: the file's lines, or the missing-file message.
    QString text;
    // Whether a text.txt was read; false when text is the missing-file message.
    bool fromFile = false;
    // The user's own folder for text.txt, $XDG_CONFIG_HOME/tintaro, which they can always write
    // to, unlike the folder of an installed executable.
    QString userFolder;
};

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
