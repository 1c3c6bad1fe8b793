#include "textpanel/TextPanel.h"

#include "textpanel/TextDecoding.h"
#include "textpanel/UniqueFd.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tintaro {
namespace {

// The start of the file: up to one byte more than the limit, which tells whether the file goes on
// past it. Nothing when the file is missing, isn't a regular file or can't be read.
std::optional<QByteArray> ReadHead(const QString &path) {
    // O_NONBLOCK so that opening a FIFO returns at once instead of waiting for a writer; the type
    // is then checked on the open descriptor itself, so it can't change in between.
    const UniqueFd file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.isValid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }

    QByteArray head(TextPanelReadLimit + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < head.size()) {
        const ssize_t count =
            ::read(file.get(), head.data() + filled, size_t(head.size() - filled));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        filled += count;
    }
    head.truncate(filled);
    return head;
}

// The part of the file's start that the panel shows. A file that goes on past the limit is cut
// after its last line break within the limit; CR and LF never occur inside a UTF-8 or Shift-JIS
// character, so that never splits one. Without any break, only a character left incomplete at
// the limit is dropped.
QByteArrayView ShownPart(QByteArrayView head) {
    if (head.size() <= TextPanelReadLimit) {
        return head;
    }
    const QByteArrayView withinLimit = head.first(TextPanelReadLimit);
    const qsizetype lastBreak = qMax(withinLimit.lastIndexOf('\r'), withinLimit.lastIndexOf('\n'));
    if (lastBreak >= 0) {
        return withinLimit.first(lastBreak + 1);
    }
    return withinLimit.first(WholeCharactersLength(withinLimit));
}

// Whether the text already is what the panel shows: every line ended by CR LF, as a file saved on
// Windows has it. Such text is returned as it is, which spares copying the whole file once more.
bool HasPanelLineBreaks(QStringView text) {
    if (text.isEmpty()) {
        return true;
    }
    if (!text.endsWith(u"\r\n")) {
        return false;
    }
    qsizetype lineFeeds = 0;
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1)) {
        if (at == 0 || text[at - 1] != u'\r') {
            return false;
        }
        ++lineFeeds;
    }
    // Every LF has its own CR before it, so equal counts leave no CR on its own.
    return text.count(u'\r') == lineFeeds;
}

} // namespace

QString TextPanelMissingMessage() {
    return QStringLiteral("text.txtが存在しません。\r\n"
                          "新たに作成し、その中に任意の文字を打てば、この欄に表示されます。");
}

QString LoadTextPanel(const QString &directory) {
    const std::optional<QByteArray> head = ReadHead(directory + QStringLiteral("/text.txt"));
    if (!head) {
        return TextPanelMissingMessage();
    }
    return PanelTextFromBytes(ShownPart(*head));
}

QString PanelTextFromBytes(QByteArrayView bytes) {
    QString text = DecodeTextFileBytes(bytes);
    if (HasPanelLineBreaks(text)) {
        return text;
    }
    const QStringView view(text);
    QString panel;
    // Each break grows by at most one character, and the last line may gain one.
    panel.reserve(view.size() + view.count(u'\r') + view.count(u'\n') + 2);
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < view.size(); ++i) {
        const QChar c = view[i];
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        panel += view.sliced(lineStart, i - lineStart);
        panel += u"\r\n";
        if (c == u'\r' && i + 1 < view.size() && view[i + 1] == u'\n') {
            ++i;
        }
        lineStart = i + 1;
    }
    // The end of the file ends the last line too, but adds no empty line after a final break.
    if (lineStart < view.size()) {
        panel += view.sliced(lineStart);
        panel += u"\r\n";
    }
    return panel;
}

} // namespace tintaro
