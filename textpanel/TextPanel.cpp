// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/TextPanel.h"

#include "textpanel/TextDecoding.h"
#include "textpanel/TextFile.h"

#include <QDir>
#include <optional>

namespace tintaro {
namespace {

static_assert(TextPanelReadLimit % 2 == 0, "the limit must not split a UTF-16 code unit");

// The part of the file's start that the panel shows. A file that goes on past the limit is cut
// after its last line break within the limit, which never splits a character. Without any break,
// only a character left incomplete at the limit is dropped.
QByteArrayView ShownPart(QByteArrayView head, qsizetype limit) {
    if (head.size() <= limit) {
        return head;
    }
    const QByteArrayView withinLimit = head.first(limit);
    if (const qsizetype throughBreak = LengthThroughLastLineBreak(withinLimit)) {
        return withinLimit.first(throughBreak);
    }
    return withinLimit.first(WholeCharactersLength(withinLimit));
}

std::optional<QString> ReadTextFile(const QString &path, qsizetype limit) {
    const std::optional<QByteArray> head = ReadFileHead(path, limit);
    if (!head) {
        return std::nullopt;
    }
    return PanelTextFromBytes(ShownPart(*head, limit));
}

// Every line break becomes CR LF, whether the file broke its lines with CR LF, a lone CR or a
// lone LF. This runs over the whole file at start, so it is one pass of its own in place of
// QString::replace (which copied the file three times), and a file that breaks with CR LF
// throughout, as a Windows editor saves it, is not copied at all.
QString WithCrLfBreaks(QString text) {
    const char16_t *const in = QStringView(text).utf16();
    const qsizetype size = text.size();
    // Counted without a branch (every CR and LF, less two for each CR LF pair), so the compiler
    // can vectorise the loops.
    qsizetype breaks = 0;
    qsizetype pairs = 0;
    for (qsizetype i = 0; i < size; ++i) {
        breaks += (in[i] == u'\r') + (in[i] == u'\n');
    }
    for (qsizetype i = 1; i < size; ++i) {
        pairs += (in[i - 1] == u'\r') & (in[i] == u'\n');
    }
    const qsizetype loneBreaks = breaks - 2 * pairs;
    if (loneBreaks == 0) {
        return text;
    }
    // A file of CR LF lines cut at the limit between the CR and the LF of a break ends on a lone
    // CR: it needs its LF back, not a copy of the whole text.
    if (loneBreaks == 1 && in[size - 1] == u'\r') {
        text.append(u'\n');
        return text;
    }
    QString out(size + loneBreaks, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    for (qsizetype i = 0; i < size; ++i) {
        if (in[i] == u'\r' || in[i] == u'\n') {
            *o++ = u'\r';
            *o++ = u'\n';
            i += in[i] == u'\r' && i + 1 < size && in[i + 1] == u'\n';
        } else {
            *o++ = in[i];
        }
    }
    return out;
}

} // namespace

QString TextPanelMissingMessage() {
    return QStringLiteral("text.txtが存在しません。\r\n"
                          "新たに作成し、その中に任意の文字を打てば、この欄に表示されます。");
}

bool IsUsableHome(const QString &home) {
    return QDir::isAbsolutePath(home) && QDir::cleanPath(home) != QDir::rootPath();
}

PanelText ReadPanelText(const QString &programDirectory, qsizetype readLimit) {
    Q_ASSERT_X(readLimit > 0 && readLimit % 2 == 0, "ReadPanelText",
               "the limit must be positive and must not split a UTF-16 code unit");
    PanelText panel;
    panel.userFolder = UserTextFolder();
    for (const QString &folder : {programDirectory, panel.userFolder}) {
        if (folder.isEmpty()) {
            continue;
        }
        if (std::optional<QString> text =
                ReadTextFile(folder + QStringLiteral("/text.txt"), readLimit)) {
            panel.text = std::move(*text);
            panel.fromFile = true;
            return panel;
        }
    }
    panel.text = TextPanelMissingMessage();
    return panel;
}

QString PanelTextFromBytes(QByteArrayView bytes) {
    QString text = WithCrLfBreaks(DecodeTextFileBytes(bytes));
    // The end of the file ends the last line too, but adds no empty line after a final break.
    if (!text.isEmpty() && !text.endsWith(u'\n')) {
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace tintaro
