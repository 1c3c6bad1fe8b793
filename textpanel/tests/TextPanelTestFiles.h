// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// What the text panel's tests share: the missing-file message, files written whole, and the user
// folder pointed at a scratch one.
namespace tintaro {

inline QString MissingMessage() {
    return QStringLiteral("text.txtが存在しません。\r\n"
                          "新たに作成し、その中に任意の文字を打てば、この欄に表示されます。");
}

inline bool WriteFile(const QString &path, const QByteArray &contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// Where ReadPanelText() looks after the program's folder: $XDG_CONFIG_HOME/tintaro on Linux,
// %APPDATA%\tintaro on Windows; both are set, so one test serves either.
inline void PointUserFolderAt(const QString &folder) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
    qputenv("APPDATA", QFile::encodeName(folder));
}

} // namespace tintaro
