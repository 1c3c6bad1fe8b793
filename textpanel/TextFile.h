// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tintaro {

// How text.txt is reached on this platform (TextFilePosix.cpp on Linux, TextFileWindows.cpp on
// Windows).

// The start of the file: up to one byte more than the limit, which tells whether the file goes on
// past it. Nothing when the file is missing, isn't a regular file or can't be read. Never blocks
// on a special file.
std::optional<QByteArray> ReadFileHead(const QString &path, qsizetype limit);

// The user's own folder for text.txt, which they can always write to, unlike the folder of an
// installed executable; empty when the account has none.
QString UserTextFolder();

// The user's folder as the help names it, by the variables that decide it:
// "$XDG_CONFIG_HOME/tintaro (~/.config/tintaro)" on Linux, "%APPDATA%\tintaro" on Windows.
QString UserTextFolderInHelp();

// The same in a few words, for a message: "~/.config/tintaro", "%APPDATA%\tintaro".
QString UserTextFolderInShort();

// The variable that points the user's folder elsewhere: XDG_CONFIG_HOME, APPDATA.
QString UserTextFolderVariable();

} // namespace tintaro
