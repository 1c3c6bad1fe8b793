// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/TextFile.h"

#include <QDir>
#include <memory>
#include <type_traits>
#include <windows.h>
// After windows.h, which it builds on.
#include <shlobj.h>

namespace tintaro {

namespace {

using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, decltype(&CloseHandle)>;

// The folder Windows gives each account for its programs' settings, which follows the user from
// machine to machine in a domain. The variable first, as the help names it, so that it can point
// elsewhere; the shell's own answer when it is unset or relative.
QString RoamingAppData() {
    const QString variable = qEnvironmentVariable("APPDATA");
    if (QDir::isAbsolutePath(variable)) {
        return variable;
    }
    PWSTR path = nullptr;
    QString folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path) == S_OK) {
        folder = QString::fromWCharArray(path);
    }
    CoTaskMemFree(path);
    return QDir::isAbsolutePath(folder) ? folder : QString();
}

} // namespace

std::optional<QByteArray> ReadFileHead(const QString &path, qsizetype limit) {
    // Shared for writing and deletion too, so that an editor that holds text.txt open does not
    // keep it from the panel. A folder named text.txt does not open without backup semantics.
    const HANDLE opened =
        CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                    GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const Handle file(opened, &CloseHandle);
    // A file on a disk only: a pipe or a device could block the read or never end.
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return std::nullopt;
    }
    const quint64 size = quint64(information.nFileSizeHigh) << 32 | information.nFileSizeLow;

    // As on Linux: the buffer starts at the file's own size and one byte more, and doubles for as
    // long as the reads fill it, since a file may grow meanwhile.
    constexpr qsizetype SizeZeroStart = 4096;
    const qsizetype most = limit + 1;
    const qsizetype start =
        size > 0 ? qsizetype(qMin<quint64>(size, quint64(limit))) + 1 : SizeZeroStart;
    QByteArray head(qMin(start, most), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < head.size()) {
        DWORD got = 0;
        const DWORD wanted = DWORD(qMin<qsizetype>(head.size() - filled, 1 << 30));
        if (!ReadFile(file.get(), head.data() + filled, wanted, &got, nullptr)) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += qsizetype(got);
        if (filled == head.size() && head.size() < most) {
            head.resize(qMin(2 * head.size(), most));
        }
    }
    head.truncate(filled);
    return head;
}

QString UserTextFolder() {
    const QString appData = RoamingAppData();
    return appData.isEmpty() ? QString() : QDir::cleanPath(appData + QStringLiteral("/tintaro"));
}

QString UserTextFolderInHelp() {
    return QStringLiteral("%APPDATA%\\tintaro");
}

QString UserTextFolderInShort() {
    return UserTextFolderInHelp();
}

QString UserTextFolderVariable() {
    return QStringLiteral("APPDATA");
}

} // namespace tintaro
