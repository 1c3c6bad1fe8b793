// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

// The text panel where Linux differs: special files, symlinks, procfs, and the XDG user folder.

#include "textpanel/TextPanel.h"
#include "textpanel/tests/TextPanelTestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintaro {
namespace {

// Reading /proc/self/mem at offset 0 fails with EIO although the file opens and is regular; that
// is the only ready-made fixture for a read that fails after a successful open.
bool ProcSelfMemFailsOnRead() {
    const int fd = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    char byte = 0;
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const bool failed = ::read(fd, &byte, 1) < 0 && errno == EIO;
    ::close(fd);
    return regular && failed;
}

} // namespace

class TestTextPanelPosix : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void showsMissingMessageForFilesItMustNotRead_data();
    void showsMissingMessageForFilesItMustNotRead();
    void followsSymlinkToRegularFile();
    void readsWhatAFileHoldsWhateverSizeItReports_data();
    void readsWhatAFileHoldsWhateverSizeItReports();
    void looksBesideTheProgramThenInTheUserFolder_data();
    void looksBesideTheProgramThenInTheUserFolder();
    void takesTheAccountsHomeWhenHomeIsNotUsable_data();
    void takesTheAccountsHomeWhenHomeIsNotUsable();

private:
    // The user folder of every test but the lookup's: empty, so that a text.txt in the real
    // ~/.config/tintaro can't stand in for a missing one.
    QTemporaryDir emptyConfigHome_;
    QByteArray home_;
    QString currentDirectory_;
};

void TestTextPanelPosix::initTestCase() {
    QVERIFY(emptyConfigHome_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(emptyConfigHome_.path()));
    home_ = qgetenv("HOME");
    currentDirectory_ = QDir::currentPath();
}

void TestTextPanelPosix::cleanup() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(emptyConfigHome_.path()));
    qputenv("HOME", home_);
    QDir::setCurrent(currentDirectory_);
}

void TestTextPanelPosix::showsMissingMessageForFilesItMustNotRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("text.txt is a FIFO without writer") << QStringLiteral("fifo");
    QTest::newRow("text.txt links to an endless device") << QStringLiteral("device");
    QTest::newRow("reading fails after the open") << QStringLiteral("read error");
}

void TestTextPanelPosix::showsMissingMessageForFilesItMustNotRead() {
    QFETCH(QString, kind);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("text.txt");
    if (kind == u"fifo") {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == u"device") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else {
        if (!ProcSelfMemFailsOnRead()) {
            QSKIP("/proc/self/mem does not fail on read here");
        }
        QVERIFY(QFile::link("/proc/self/mem", path));
    }

    QCOMPARE(ReadPanelText(dir.path()).text, MissingMessage());
}

void TestTextPanelPosix::followsSymlinkToRegularFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFile(dir.filePath("real.txt"), "linked\nfile"));
    QVERIFY(QFile::link(dir.filePath("real.txt"), dir.filePath("text.txt")));

    QCOMPARE(ReadPanelText(dir.path()).text, QStringLiteral("linked\r\nfile\r\n"));
}

void TestTextPanelPosix::readsWhatAFileHoldsWhateverSizeItReports_data() {
    QTest::addColumn<int>("variables");
    // Less than one variable may hold (the kernel's MAX_ARG_STRLEN is 128 KiB).
    constexpr int VariableLength = 120000;
    QTest::addColumn<int>("variableLength");
    QTest::newRow("longer than the first read") << 1 << VariableLength;
    QTest::newRow("longer than the limit") << 9 << VariableLength;
}

// procfs files are regular, yet report a size of 0 whatever they hold: a read sized by the file's
// length alone would show them empty. A child's environment is one whose contents the test sets.
void TestTextPanelPosix::readsWhatAFileHoldsWhateverSizeItReports() {
    QFETCH(int, variables);
    QFETCH(int, variableLength);

    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    QVERIFY(!sleep.isEmpty());
    QProcessEnvironment environment;
    for (int i = 0; i < variables; ++i) {
        environment.insert(QStringLiteral("V%1").arg(i), QString(variableLength, u'x'));
    }
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(sleep, {QStringLiteral("30")});
    QVERIFY(child.waitForStarted());
    const auto stopChild = qScopeGuard([&child] {
        child.kill();
        child.waitForFinished();
    });
    const QString environ = QStringLiteral("/proc/%1/environ").arg(child.processId());
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(environ).constData(), &status) == 0);
    QCOMPARE(status.st_size, 0);

    QByteArray held;
    for (const QString &entry : environment.toStringList()) {
        held += entry.toLatin1() + '\0';
    }
    // No line break in it: a file past the limit is cut at the limit.
    const QByteArray shown = held.first(qMin(held.size(), TextPanelReadLimit));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::link(environ, dir.filePath("text.txt")));
    const QString panel = ReadPanelText(dir.path()).text;
    QVERIFY2(
        panel == QString::fromLatin1(shown) + QStringLiteral("\r\n"),
        qPrintable(
            QStringLiteral("%1 characters, expected %2").arg(panel.size()).arg(shown.size() + 2)));
}

void TestTextPanelPosix::looksBesideTheProgramThenInTheUserFolder_data() {
    QTest::addColumn<QString>("beside");     // "", "file" or "directory"
    QTest::addColumn<QString>("configHome"); // XDG_CONFIG_HOME: "unset", "empty", "absolute"...
    QTest::addColumn<QString>(
        "inConfigHome");              // $XDG_CONFIG_HOME/tintaro/text.txt: "", "file", "fifo"
    QTest::addColumn<bool>("inHome"); // ~/.config/tintaro/text.txt
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("userFolder"); // "config home" or "home"

    const QString missing = MissingMessage();
    QTest::newRow("beside the program wins") << "file"
                                             << "absolute"
                                             << "file" << true << "beside\r\n"
                                             << "config home";
    QTest::newRow("then XDG_CONFIG_HOME/tintaro") << ""
                                                  << "absolute"
                                                  << "file" << true << "config home\r\n"
                                                  << "config home";
    QTest::newRow("a directory beside is passed over") << "directory"
                                                       << "absolute"
                                                       << "file" << false << "config home\r\n"
                                                       << "config home";
    QTest::newRow("~/.config/tintaro when XDG_CONFIG_HOME is unset") << ""
                                                                     << "unset"
                                                                     << "" << true << "home\r\n"
                                                                     << "home";
    QTest::newRow("~/.config/tintaro when XDG_CONFIG_HOME is empty") << ""
                                                                     << "empty"
                                                                     << "" << true << "home\r\n"
                                                                     << "home";
    // Relative to the current directory, which must never decide what is shown.
    QTest::newRow("a relative XDG_CONFIG_HOME is ignored") << ""
                                                           << "relative"
                                                           << "file" << true << "home\r\n"
                                                           << "home";
    QTest::newRow("neither place gives the message") << ""
                                                     << "absolute"
                                                     << "" << false << missing << "config home";
    QTest::newRow("the user folder is never blocked on either")
        << ""
        << "absolute"
        << "fifo" << true << missing << "config home";
}

void TestTextPanelPosix::looksBesideTheProgramThenInTheUserFolder() {
    QFETCH(QString, beside);
    QFETCH(QString, configHome);
    QFETCH(QString, inConfigHome);
    QFETCH(bool, inHome);
    QFETCH(QString, expected);
    QFETCH(QString, userFolder);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    QVERIFY(dir.mkpath("program") && dir.mkpath("home/.config/tintaro") &&
            dir.mkpath("config/tintaro"));
    if (beside == u"file") {
        QVERIFY(WriteFile(dir.filePath("program/text.txt"), "beside"));
    } else if (beside == u"directory") {
        QVERIFY(dir.mkpath("program/text.txt"));
    }
    if (inConfigHome == u"file") {
        QVERIFY(WriteFile(dir.filePath("config/tintaro/text.txt"), "config home"));
    } else if (inConfigHome == u"fifo") {
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("config/tintaro/text.txt")), 0600) == 0);
    }
    if (inHome) {
        QVERIFY(WriteFile(dir.filePath("home/.config/tintaro/text.txt"), "home"));
    }

    qputenv("HOME", QFile::encodeName(dir.filePath("home")));
    if (configHome == u"unset") {
        qunsetenv("XDG_CONFIG_HOME");
    } else if (configHome == u"empty") {
        qputenv("XDG_CONFIG_HOME", "");
    } else if (configHome == u"relative") {
        QVERIFY(QDir::setCurrent(root.path()));
        qputenv("XDG_CONFIG_HOME", "config");
    } else {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    }

    const PanelText panel = ReadPanelText(dir.filePath("program"));
    QCOMPARE(panel.text, expected);
    QCOMPARE(panel.fromFile, expected != MissingMessage());
    QCOMPARE(panel.userFolder,
             dir.filePath(userFolder == u"home" ? "home/.config/tintaro" : "config/tintaro"));
}

void TestTextPanelPosix::takesTheAccountsHomeWhenHomeIsNotUsable_data() {
    QTest::addColumn<QString>("home"); // "unset", or the value of HOME
    QTest::addColumn<bool>("fromAccount");

    QTest::newRow("HOME unset") << "unset" << true;
    QTest::newRow("HOME empty") << "" << true;
    QTest::newRow("HOME relative") << "home" << true;
    QTest::newRow("HOME the root folder") << "/" << true;
    QTest::newRow("HOME the root folder, spelt out") << "//./" << true;
    QTest::newRow("HOME absolute") << "/somewhere/else/" << false;
}

// Never /.config/tintaro, which is what QDir::homePath() would make of a missing HOME.
void TestTextPanelPosix::takesTheAccountsHomeWhenHomeIsNotUsable() {
    QFETCH(QString, home);
    QFETCH(bool, fromAccount);

    QTemporaryDir program;
    QVERIFY(program.isValid());
    QVERIFY(WriteFile(program.filePath("text.txt"), "beside"));
    QVERIFY(QDir::setCurrent(program.path()));
    qunsetenv("XDG_CONFIG_HOME");
    if (home == u"unset") {
        qunsetenv("HOME");
    } else {
        qputenv("HOME", QFile::encodeName(home));
    }

    const struct passwd *account = ::getpwuid(::getuid());
    QVERIFY(account && account->pw_dir);
    const QString accountHome = QFile::decodeName(account->pw_dir);
    const QString expected = !fromAccount ? QStringLiteral("/somewhere/else/.config/tintaro")
                             : IsUsableHome(accountHome)
                                 ? QDir::cleanPath(accountHome + "/.config/tintaro")
                                 : QString();
    const PanelText panel = ReadPanelText(program.path());
    QCOMPARE(panel.userFolder, expected);
    QCOMPARE(panel.text, "beside\r\n");
}

} // namespace tintaro

QTEST_GUILESS_MAIN(tintaro::TestTextPanelPosix)
#include "tst_textpanel_posix.moc"
