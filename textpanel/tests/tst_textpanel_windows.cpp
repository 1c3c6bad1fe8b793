// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// The text panel where Windows differs: %APPDATA%\tintaro as the user folder, and files that
// other programs hold open.

#include "textpanel/TextPanel.h"
#include "textpanel/tests/TextPanelTestFiles.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <windows.h>

namespace tintaro {

class TestTextPanelWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void looksBesideTheProgramThenInAppData_data();
    void looksBesideTheProgramThenInAppData();
    void readsAFileThatAnotherProgramHoldsOpen_data();
    void readsAFileThatAnotherProgramHoldsOpen();

private:
    QString currentDirectory_;
    QTemporaryDir emptyUserFolder_;
};

void TestTextPanelWindows::init() {
    QVERIFY(emptyUserFolder_.isValid());
    PointUserFolderAt(emptyUserFolder_.path());
    currentDirectory_ = QDir::currentPath();
}

void TestTextPanelWindows::looksBesideTheProgramThenInAppData_data() {
    QTest::addColumn<QString>("beside");  // "", "file" or "folder"
    QTest::addColumn<QString>("appData"); // APPDATA: "absolute", "relative" or "unset"
    QTest::addColumn<bool>("inAppData");  // %APPDATA%\tintaro\text.txt
    QTest::addColumn<QString>("expected");

    QTest::newRow("beside the program wins") << "file"
                                             << "absolute" << true << "beside\r\n";
    QTest::newRow("then APPDATA\\tintaro") << ""
                                           << "absolute" << true << "app data\r\n";
    QTest::newRow("a folder beside is passed over") << "folder"
                                                    << "absolute" << true << "app data\r\n";
    QTest::newRow("neither place gives the message") << ""
                                                     << "absolute" << false << MissingMessage();
    // Relative to the current directory, which must never decide what is shown; the shell's
    // own folder serves instead.
    QTest::newRow("a relative APPDATA is passed over") << ""
                                                       << "relative" << true << MissingMessage();
    QTest::newRow("without APPDATA the shell's folder") << ""
                                                        << "unset" << true << MissingMessage();
}

void TestTextPanelWindows::looksBesideTheProgramThenInAppData() {
    QFETCH(QString, beside);
    QFETCH(QString, appData);
    QFETCH(bool, inAppData);
    QFETCH(QString, expected);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Windows removes no folder that is some process's current one.
    const auto leaveRoot = qScopeGuard([this] { QDir::setCurrent(currentDirectory_); });
    const QDir dir(root.path());
    QVERIFY(dir.mkpath("program") && dir.mkpath("appdata/tintaro"));
    if (beside == u"file") {
        QVERIFY(WriteFile(dir.filePath("program/text.txt"), "beside"));
    } else if (beside == u"folder") {
        QVERIFY(dir.mkpath("program/text.txt"));
    }
    if (inAppData) {
        QVERIFY(WriteFile(dir.filePath("appdata/tintaro/text.txt"), "app data"));
    }
    if (appData == u"unset") {
        qunsetenv("APPDATA");
    } else if (appData == u"relative") {
        QVERIFY(QDir::setCurrent(root.path()));
        qputenv("APPDATA", "appdata");
    } else {
        qputenv("APPDATA", QFile::encodeName(dir.filePath("appdata")));
    }

    const PanelText panel = ReadPanelText(dir.filePath("program"));
    QCOMPARE(panel.text, expected);
    QCOMPARE(panel.fromFile, expected != MissingMessage());
    if (appData == u"absolute") {
        QCOMPARE(panel.userFolder, dir.filePath("appdata/tintaro"));
    } else {
        // The shell's Roaming folder, wherever this account has it.
        QVERIFY2(QDir::isAbsolutePath(panel.userFolder) &&
                     panel.userFolder.endsWith(QStringLiteral("/tintaro")) &&
                     !panel.userFolder.startsWith(root.path()),
                 qPrintable(panel.userFolder));
    }
}

void TestTextPanelWindows::readsAFileThatAnotherProgramHoldsOpen_data() {
    QTest::addColumn<DWORD>("shareMode");
    QTest::newRow("open for writing, shared for reading")
        << DWORD(FILE_SHARE_READ | FILE_SHARE_WRITE);
    QTest::newRow("open for writing, shared for deletion too")
        << DWORD(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
}

// An editor or a script that keeps text.txt open while it writes must not keep it from the panel,
// as long as it lets others read.
void TestTextPanelWindows::readsAFileThatAnotherProgramHoldsOpen() {
    QFETCH(DWORD, shareMode);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir::toNativeSeparators(dir.filePath("text.txt"));
    const HANDLE writer =
        CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_WRITE, shareMode,
                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(writer != INVALID_HANDLE_VALUE);
    const auto closeWriter = qScopeGuard([writer] { CloseHandle(writer); });
    const char contents[] = "held\nopen";
    DWORD written = 0;
    QVERIFY(::WriteFile(writer, contents, DWORD(sizeof contents - 1), &written, nullptr));
    QVERIFY(FlushFileBuffers(writer));

    QCOMPARE(ReadPanelText(dir.path()).text, QStringLiteral("held\r\nopen\r\n"));
}

} // namespace tintaro

QTEST_GUILESS_MAIN(tintaro::TestTextPanelWindows)
#include "tst_textpanel_windows.moc"
