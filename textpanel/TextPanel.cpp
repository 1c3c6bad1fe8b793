#include "textpanel/TextPanel.h"

#include "textpanel/TextDecoding.h"

#include <QDir>
#include <QFile>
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
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }

    QByteArray head(TextPanelReadLimit + 1, Qt::Uninitialized);
    const qint64 filled = file.read(head.data(), head.size());
    if (filled < 0) {
        return std::nullopt;
    }
    head.truncate(filled);
    return head;
}

static_assert(TextPanelReadLimit % 2 == 0, "the limit must not split a UTF-16 code unit");

// The part of the file's start that the panel shows. A file that goes on past the limit is cut
// after its last line break within the limit, which never splits a character. Without any break,
// only a character left incomplete at the limit is dropped.
QByteArrayView ShownPart(QByteArrayView head) {
    if (head.size() <= TextPanelReadLimit) {
        return head;
    }
    const QByteArrayView withinLimit = head.first(TextPanelReadLimit);
    if (const qsizetype throughBreak = LengthThroughLastLineBreak(withinLimit)) {
        return withinLimit.first(throughBreak);
    }
    return withinLimit.first(WholeCharactersLength(withinLimit));
}

std::optional<QString> ReadTextFile(const QString &path) {
    const std::optional<QByteArray> head = ReadHead(path);
    if (!head) {
        return std::nullopt;
    }
    return PanelTextFromBytes(ShownPart(*head));
}

// The XDG rule, which also ignores a relative $XDG_CONFIG_HOME (QStandardPaths would take it),
// so that the current directory never decides which file is shown.
QString UserTextFolder() {
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = QDir::isAbsolutePath(configHome)
                             ? configHome
                             : QDir(QDir::homePath()).filePath(QStringLiteral(".config"));
    return QDir::cleanPath(base + QStringLiteral("/tintaro"));
}

} // namespace

QString TextPanelMissingMessage() {
    return QStringLiteral("text.txtが存在しません。\r\n"
                          "新たに作成し、その中に任意の文字を打てば、この欄に表示されます。");
}

QString TextFileHint(const QString &folder) {
    return QStringLiteral("text.txtは次のフォルダーに作成できます: %1")
        .arg(QDir::toNativeSeparators(folder));
}

PanelText ReadPanelText(const QString &programDirectory) {
    PanelText panel;
    panel.userFolder = UserTextFolder();
    for (const QString &folder : {programDirectory, panel.userFolder}) {
        if (std::optional<QString> text = ReadTextFile(folder + QStringLiteral("/text.txt"))) {
            panel.text = std::move(*text);
            panel.fromFile = true;
            return panel;
        }
    }
    panel.text = TextPanelMissingMessage();
    return panel;
}

QString PanelTextFromBytes(QByteArrayView bytes) {
    QString text = DecodeTextFileBytes(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QStringLiteral("\r\n"));
    // The end of the file ends the last line too, but adds no empty line after a final break.
    if (!text.isEmpty() && !text.endsWith(u'\n')) {
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace tintaro
