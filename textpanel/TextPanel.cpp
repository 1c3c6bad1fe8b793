// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/TextPanel.h"

#include "textpanel/TextDecoding.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tintaro {
namespace {

// The start of the file: up to one byte more than the limit, which tells whether the file goes on
// past it. Nothing when the file is missing, isn't a regular file or can't be read.
std::optional<QByteArray> ReadHead(const QString &path, qsizetype limit) {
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

    // The buffer starts at the file's own size and one byte more, so that a file that is as long
    // as it says is read whole at the first try, and an empty one costs next to nothing. The size
    // is only a hint: a file may grow meanwhile, and procfs files report 0 whatever they hold, so
    // the buffer doubles for as long as the reads fill it.
    constexpr qsizetype SizeZeroStart = 4096;
    const qsizetype most = limit + 1;
    const qsizetype start =
        status.st_size > 0 ? qsizetype(qMin<qint64>(status.st_size, limit)) + 1 : SizeZeroStart;
    QByteArray head(qMin(start, most), Qt::Uninitialized);
    qsizetype filled = 0;
    while (true) {
        // Unbuffered, QFile reads until the buffer is full or the file ends.
        const qint64 got = file.read(head.data() + filled, head.size() - filled);
        if (got < 0) {
            return std::nullopt;
        }
        filled += qsizetype(got);
        if (filled < head.size() || head.size() == most) {
            break;
        }
        head.resize(qMin(2 * head.size(), most));
    }
    head.truncate(filled);
    return head;
}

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
    const std::optional<QByteArray> head = ReadHead(path, limit);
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

// QDir::homePath() falls back to "/" when HOME is unset or empty, which would put the user's
// folder in /.config; a program started from a service or a bare `env -i` has no HOME but still has
// an account. getpwuid_r, since the panel may be read on a thread of its own (PanelTextReader).
QString AccountHome() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // A bound, so that an account database that keeps answering ERANGE can't take all memory.
    constexpr std::size_t MostBuffer = std::size_t(1) << 20;
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : std::size_t(16384));
    while (true) {
        struct passwd account {};
        struct passwd *found = nullptr;
        const int error = ::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < MostBuffer) {
            buffer.resize(2 * buffer.size());
            continue;
        }
        return error == 0 && found && found->pw_dir ? QFile::decodeName(found->pw_dir) : QString();
    }
}

// The XDG rule, which also ignores a relative $XDG_CONFIG_HOME (QStandardPaths would take it),
// so that the current directory never decides which file is shown.
QString UserTextFolder() {
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configHome)) {
        return QDir::cleanPath(configHome + QStringLiteral("/tintaro"));
    }
    QString home = qEnvironmentVariable("HOME");
    // Only then: the password database may be a network service.
    if (!IsUsableHome(home)) {
        home = AccountHome();
    }
    return IsUsableHome(home) ? QDir::cleanPath(home + QStringLiteral("/.config/tintaro"))
                              : QString();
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
