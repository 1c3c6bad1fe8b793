// Arbitrary bytes as the contents of text.txt, through the step that makes the panel's text of
// them. Aborts when the result breaks one of the panel's rules:
//  - it is empty only when the input holds no text (nothing, or a lone UTF-8 byte-order mark),
//    and otherwise ends with CR LF;
//  - every CR in it is followed by LF, and every LF preceded by CR;
//  - it holds one CR LF per line of the input, where CR, LF and CR LF each end one line and the
//    end of the input ends a last line that has no break of its own;
//  - between the breaks stand exactly the characters that the decoder makes of the bytes;
//  - it is at most two UTF-16 units per input byte and one closing break long.

#include "textpanel/TextDecoding.h"
#include "textpanel/TextPanel.h"

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace tintaro {
namespace {

void Require(bool rule, const char *what) {
    if (!rule) {
        std::fprintf(stderr, "panel rule broken: %s\n", what);
        std::abort();
    }
}

qsizetype LinesIn(QByteArrayView bytes) {
    if (bytes == QByteArrayView("\xEF\xBB\xBF")) {
        return 0; // only the mark of a UTF-8 file: no text at all
    }
    qsizetype lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A CR right before an LF ends its line together with that LF.
        const bool crOfCrLf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if ((bytes[i] == '\r' && !crOfCrLf) || bytes[i] == '\n') {
            ++lines;
        }
    }
    if (!bytes.isEmpty() && bytes.back() != '\r' && bytes.back() != '\n') {
        ++lines;
    }
    return lines;
}

QString WithoutBreaks(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

void Check(QByteArrayView bytes) {
    const QString panel = PanelTextFromBytes(bytes);
    const qsizetype lines = LinesIn(bytes);

    Require(panel.isEmpty() == (lines == 0), "empty exactly when the input has no text");
    Require(panel.isEmpty() || panel.endsWith(u"\r\n"), "ends with CR LF");
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < panel.size(); ++i) {
        if (panel[i] == u'\r') {
            Require(i + 1 < panel.size() && panel[i + 1] == u'\n', "every CR followed by LF");
            ++breaks;
        } else if (panel[i] == u'\n') {
            Require(i > 0 && panel[i - 1] == u'\r', "every LF preceded by CR");
        }
    }
    Require(breaks == lines, "one CR LF per line of the input");
    Require(WithoutBreaks(panel) == WithoutBreaks(DecodeTextFileBytes(bytes)),
            "the decoded characters, no more and no fewer");
    Require(panel.size() <= 2 * bytes.size() + 2, "bounded by the input's size");
}

} // namespace
} // namespace tintaro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    tintaro::Check(QByteArrayView(data, static_cast<qsizetype>(size)));
    return 0;
}
