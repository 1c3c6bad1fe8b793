// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/TextFile.h"
#include "textpanel/TextPanel.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tintaro {

namespace {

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

} // namespace

std::optional<QByteArray> ReadFileHead(const QString &path, qsizetype limit) {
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

QString UserTextFolderInHelp() {
    return QStringLiteral("$XDG_CONFIG_HOME/tintaro (~/.config/tintaro)");
}

QString UserTextFolderInShort() {
    return QStringLiteral("~/.config/tintaro");
}

QString UserTextFolderVariable() {
    return QStringLiteral("XDG_CONFIG_HOME");
}

} // namespace tintaro
