// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "textpanel/PanelTextReader.h"
#include "textpanel/TextPanel.h"
#include "textpanel/tests/TextPanelTestFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace tintaro {
namespace {

enum class ByteOrder { Little, Big };

// The text as a UTF-16 file with its byte-order mark, as Notepad saves it.
QByteArray Utf16File(QStringView text, ByteOrder order) {
    QString units(QChar(0xFEFF));
    units += text;
    QByteArray bytes;
    for (const QChar unit : units) {
        const char low = char(unit.unicode() & 0xFF);
        const char high = char(unit.unicode() >> 8);
        bytes.append(order == ByteOrder::Little ? low : high);
        bytes.append(order == ByteOrder::Little ? high : low);
    }
    return bytes;
}

} // namespace

class TestTextPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void showsEachLineOfTheFileFollowedByCrLf_data();
    void showsEachLineOfTheFileFollowedByCrLf();
    void showsMissingMessageWhenTextTxtIsAFolder();
    void cutsFileLongerThanLimitWithoutSplittingLinesOrCharacters_data();
    void cutsFileLongerThanLimitWithoutSplittingLinesOrCharacters();
    void anyBytesGiveOneCrLfPerLineAndNothingElseBreaksLines();
    void earlyReadingIsTakenOnceAndOnlyForItsFolder();

private:
    // The user folder: empty, so that a text.txt in the user's real one can't stand in for a
    // missing one.
    QTemporaryDir emptyUserFolder_;
};

void TestTextPanel::initTestCase() {
    QVERIFY(emptyUserFolder_.isValid());
    PointUserFolderAt(emptyUserFolder_.path());
}

void TestTextPanel::cleanup() {
    PointUserFolderAt(emptyUserFolder_.path());
}

void TestTextPanel::showsEachLineOfTheFileFollowedByCrLf_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("directorySuffix");
    QTest::addColumn<QString>("expected");

    const QString none;
    QTest::newRow("no file") << false << QByteArray() << none << MissingMessage();
    QTest::newRow("empty file") << true << QByteArray() << none << QString();
    QTest::newRow("no break after last line")
        << true << QByteArray("abc\r\ndef") << none << QStringLiteral("abc\r\ndef\r\n");
    QTest::newRow("break after last line adds no empty line")
        << true << QByteArray("abc\r\n") << none << QStringLiteral("abc\r\n");
    QTest::newRow("only a line break is one empty line")
        << true << QByteArray("\n") << none << QStringLiteral("\r\n");
    QTest::newRow("blank lines stay")
        << true << QByteArray("a\r\n\r\n\r\nb\r\n") << none << QStringLiteral("a\r\n\r\n\r\nb\r\n");
    QTest::newRow("CR only") << true << QByteArray("a\rb\r\rc") << none
                             << QStringLiteral("a\r\nb\r\n\r\nc\r\n");
    QTest::newRow("LF only") << true << QByteArray("a\nb\n\nc") << none
                             << QStringLiteral("a\r\nb\r\n\r\nc\r\n");
    QTest::newRow("mixed, LF CR is two breaks") << true << QByteArray("a\r\nb\rc\nd\n\re") << none
                                                << QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
    QTest::newRow("a lone CR at the end")
        << true << QByteArray("a\nb\r") << none << QStringLiteral("a\r\nb\r\n");
    // The only break that is not CR LF is the last one: the LF is added, nothing else changes.
    QTest::newRow("CR LF lines, then a lone CR at the end")
        << true << QByteArray("a\r\n\r\nb\r") << none << QStringLiteral("a\r\n\r\nb\r\n");
    QTest::newRow("only a CR is one empty line")
        << true << QByteArray("\r") << none << QStringLiteral("\r\n");
    QTest::newRow("CR before CR LF is two breaks")
        << true << QByteArray("a\r\r\nb\n\r\n") << none << QStringLiteral("a\r\n\r\nb\r\n\r\n");
    QTest::newRow("lines shown unchanged")
        << true << QByteArray("  tab\there  \r\n\x01\x7f end") << none
        << QStringLiteral("  tab\there  \r\n\x01\x7f end\r\n");
    QTest::newRow("UTF-8 Japanese") << true << QByteArray("日本語\nテキスト") << none
                                    << QStringLiteral("日本語\r\nテキスト\r\n");
    QTest::newRow("UTF-8 with byte-order mark dropped")
        << true << QByteArray("\xEF\xBB\xBF日本語\r\n") << none << QStringLiteral("日本語\r\n");
    QTest::newRow("byte-order mark alone")
        << true << QByteArray("\xEF\xBB\xBF") << none << QString();
    QTest::newRow("Shift-JIS kanji and half-width katakana")
        << true << QByteArray("\x93\xFA\x96\x7B\x8C\xEA\r\n\xB1\xB2\xB3") << none
        << QStringLiteral("日本語\r\nｱｲｳ\r\n");
    // Where the Windows code page differs from plain Shift-JIS: NEC symbols, the full-width tilde
    // for 0x8160, and 0x5C as backslash.
    QTest::newRow("Shift-JIS read as the Windows code page")
        << true << QByteArray("\x87\x40\x81\x60\x5C\x93\xFA") << none
        << QStringLiteral("①～\\日\r\n");
    QTest::newRow("Shift-JIS keeps control bytes as they are")
        << true << QByteArray("\x93\xFA\x1A\x1C\x7F") << none
        << QStringLiteral("日") + QChar(0x1A) + QChar(0x1C) + QChar(0x7F) + QStringLiteral("\r\n");
    QTest::newRow("as many stray UTF-8 bytes as UTF-8 characters is Shift-JIS")
        << true << QByteArray("\xE6\x97\xA5\x93\xFA") << none << QStringLiteral("譌･日\r\n");
    // CP932 reads these bytes without a stray one, as "縺涛繧薙↓縺｡縺ｯ".
    QTest::newRow("UTF-8 with one stray byte shows one replacement character")
        << true << QByteArray("こ\x93んにちは\r\n") << none
        << QStringLiteral("こ\uFFFDんにちは\r\n");
    QTest::newRow("UTF-8 byte-order mark keeps stray bytes UTF-8")
        << true << QByteArray("\xEF\xBB\xBF\x93\xFA") << none << QStringLiteral("\uFFFD\uFFFD\r\n");
    // "ﾃｽ" is C3 BD, which UTF-8 reads as "½".
    QTest::newRow("Shift-JIS with a chance UTF-8 character stays Shift-JIS")
        << true << QByteArray("\xC3\xBD\x93\xFA\x96\x7B\x8C\xEA") << none
        << QStringLiteral("ﾃｽ日本語\r\n");
    // However long the file's plain start, what follows it decides.
    const qsizetype plainStart = TextPanelReadLimit - 64;
    QTest::newRow("Shift-JIS after a long plain start")
        << true << QByteArray(plainStart, 'a') + "\x93\xFA\x96\x7B\x8C\xEA" << none
        << QString(plainStart, u'a') + QStringLiteral("日本語\r\n");
    QTest::newRow("UTF-8 with one stray byte after a long plain start")
        << true << QByteArray(plainStart, 'a') + "こ\x93んにちは" << none
        << QString(plainStart, u'a') + QStringLiteral("こ\uFFFDんにちは\r\n");
    // A lead byte whose next byte cannot follow it: that byte alone is unreadable, and the space
    // after it stays.
    QTest::newRow("Shift-JIS stray byte becomes one replacement character")
        << true << QByteArray("\x93\xFA\x81 \x96\x7B") << none << QStringLiteral("日\uFFFD 本\r\n");
    // Byte runs that UTF-8 rules out, though their shape is that of a UTF-8 character: each is
    // Shift-JIS without a stray byte (half-width katakana, kanji of the IBM rows, a user-defined
    // character).
    QTest::newRow("Shift-JIS shaped like an overlong two-byte UTF-8 form")
        << true << QByteArray("\xC0\xB2\xC1\xB0") << none << QStringLiteral("ﾀｲﾁｰ\r\n");
    QTest::newRow("Shift-JIS shaped like an overlong three-byte UTF-8 form")
        << true << QByteArray("\xE0\x80\xB1") << none << QStringLiteral("烙ｱ\r\n");
    QTest::newRow("Shift-JIS shaped like a UTF-8 surrogate")
        << true << QByteArray("\xED\xA0\xB1") << none << QStringLiteral("恝ｱ\r\n");
    QTest::newRow("Shift-JIS shaped like UTF-8 past U+10FFFF")
        << true << QByteArray("\xF5\x80\xB1\xB1") << none << QStringLiteral("\uE3EBｱｱ\r\n");
    // The edge of "more than twice as many UTF-8 characters as stray bytes", where CP932 reads
    // every byte.
    QTest::newRow("two UTF-8 characters to one stray byte are Shift-JIS")
        << true << QByteArray("こ\x93んa") << none << QStringLiteral("縺涛繧殿\r\n");
    QTest::newRow("three UTF-8 characters to one stray byte are UTF-8")
        << true << QByteArray("こ\x93んに") << none << QStringLiteral("こ\uFFFDんに\r\n");
    // Both readings leave one byte unexplained (CP932 a lead byte with nothing after it), and a
    // tie keeps UTF-8.
    QTest::newRow("UTF-8 cut off within its last character stays UTF-8")
        << true << QByteArray("日本\xE8") << none << QStringLiteral("日本\uFFFD\r\n");
    for (const auto &[order, name] :
         {std::pair{ByteOrder::Little, "UTF-16LE"}, std::pair{ByteOrder::Big, "UTF-16BE"}}) {
        QTest::addRow("%s with byte-order mark", name)
            << true << Utf16File(u"日本語\r\nab\rc😀", order) << none
            << QStringLiteral("日本語\r\nab\r\nc😀\r\n");
        // U+0D0A and U+4E0D hold the bytes of LF and CR.
        QTest::addRow("%s breaks are whole units", name)
            << true << Utf16File(u"\u0D0A\u4E0D\n", order) << none
            << QStringLiteral("\u0D0A\u4E0D\r\n");
        QTest::addRow("%s unpaired surrogates and an odd last byte", name)
            << true
            << Utf16File(u"a", order) +
                   Utf16File(u"\xDC00"
                             u"b\xD800",
                             order)
                       .sliced(2) +
                   'x'
            << none << QStringLiteral("a\uFFFDb\uFFFD\uFFFD\r\n");
        QTest::addRow("%s byte-order mark alone", name)
            << true << Utf16File(u"", order) << none << QString();
    }
    // Windows' own table reads these as a C1 control and private-use characters; Shift-JIS has
    // none, and on every platform they are stray bytes.
    QTest::newRow("Shift-JIS single bytes without a character")
        << true << QByteArray("\x93\xFA\x80\xA0\xFD\xFE\xFF\x96\x7B") << none
        << QStringLiteral("日\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD本\r\n");
    QTest::newRow("bytes valid in neither become replacement characters")
        << true << QByteArray("\xFF\x80\xA0\x81\x20ok\r\n\x82") << none
        << QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD ok\r\n\uFFFD\r\n");
    QTest::newRow("directory given with a trailing slash")
        << true << QByteArray("abc") << QStringLiteral("/") << QStringLiteral("abc\r\n");
}

void TestTextPanel::showsEachLineOfTheFileFollowedByCrLf() {
    QFETCH(bool, present);
    QFETCH(QByteArray, contents);
    QFETCH(QString, directorySuffix);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (present) {
        QVERIFY(WriteFile(dir.filePath("text.txt"), contents));
    }
    QCOMPARE(ReadPanelText(dir.path() + directorySuffix).text, expected);
}

void TestTextPanel::showsMissingMessageWhenTextTxtIsAFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("text.txt");
    QVERIFY(QDir().mkdir(path));
    // Something readable inside, so that a folder taken for text.txt can't pass.
    QVERIFY(WriteFile(path + "/text.txt", "inner"));

    QCOMPARE(ReadPanelText(dir.path()).text, MissingMessage());
}

void TestTextPanel::cutsFileLongerThanLimitWithoutSplittingLinesOrCharacters_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("expected");
    constexpr qsizetype limit = TextPanelReadLimit;

    {
        // 100-byte lines: the limit falls 76 bytes into line 10486.
        const QByteArray line = QByteArray(99, 'x') + '\n';
        QTest::newRow("cut after the last break within the limit")
            << line.repeated(10500) << (QString(99, u'x') + QStringLiteral("\r\n")).repeated(10485);
    }
    {
        // The limit falls between the CR and the LF of one break; the CR alone ends that line.
        const QByteArray start = (QByteArray(14, 'y') + "\r\n").repeated((limit - 16) / 16);
        const QByteArray split = QByteArray(15, 'z') + "\r\n";
        QTest::newRow("limit between CR and LF")
            << start + split + QByteArray("after\r\n").repeated(10)
            << QString::fromLatin1(start + split);
        // The same cut after LF lines: every break is made CR LF, the one cut in two as well.
        const QByteArray lfStart = (QByteArray(15, 'y') + "\n").repeated((limit - 16) / 16);
        QTest::newRow("limit between CR and LF after LF lines")
            << lfStart + split + QByteArray("after\r\n").repeated(10)
            << (QString(15, u'y') + QStringLiteral("\r\n")).repeated((limit - 16) / 16) +
                   QString::fromLatin1(split);
    }
    {
        // Exactly at the limit nothing is cut, not even the unfinished last line.
        const QByteArray lines = (QByteArray(9, 'b') + '\n').repeated(limit / 10);
        QTest::newRow("file exactly at the limit is kept whole")
            << lines + QByteArray(limit % 10, 'c')
            << (QString(9, u'b') + QStringLiteral("\r\n")).repeated(limit / 10) +
                   QString(limit % 10, u'c') + QStringLiteral("\r\n");
    }
    QTest::newRow("no break at all keeps the limit")
        << QByteArray(limit + 100, 'a') << QString(limit, u'a') + QStringLiteral("\r\n");

    // Starting with Japanese text, so that a cut that left a broken character behind would have
    // the whole file read as Shift-JIS.
    const QByteArray utf8Start("日本語");
    const QString utf8StartText = QStringLiteral("日本語");
    // A four-byte character, so that every way of cutting one is tried.
    for (qsizetype bytesBeforeLimit : {1, 2, 3}) {
        const qsizetype fill = limit - utf8Start.size() - bytesBeforeLimit;
        QTest::addRow("no break, UTF-8 character cut %lld bytes in", qlonglong(bytesBeforeLimit))
            << utf8Start + QByteArray(fill, 'a') + "😀本"
            << utf8StartText + QString(fill, u'a') + QStringLiteral("\r\n");
    }
    {
        const qsizetype fill = limit - utf8Start.size() - 3;
        QTest::newRow("no break, UTF-8 character ends at the limit")
            << utf8Start + QByteArray(fill, 'a') + "本語"
            << utf8StartText + QString(fill, u'a') + QStringLiteral("本\r\n");
    }
    {
        const QByteArray nichi = QByteArray("\x93\xFA");
        const qsizetype pairs = limit / 2 - 1;
        QTest::newRow("no break, Shift-JIS character cut after its lead byte")
            << "a" + nichi.repeated(pairs + 10)
            << QStringLiteral("a") + QStringLiteral("日").repeated(pairs) + QStringLiteral("\r\n");
        QTest::newRow("no break, Shift-JIS character ends at the limit")
            << "aa" + nichi.repeated(pairs + 10)
            << QStringLiteral("aa") + QStringLiteral("日").repeated(pairs) + QStringLiteral("\r\n");
    }
    {
        // U+0D0A holds the bytes of LF: a cut that looked for bytes would end within a line.
        const QString line = QString(9, QChar(0x0D0A)) + QStringLiteral("\r\n");
        const qsizetype wholeLines = (limit - 2) / (2 * line.size());
        QTest::newRow("UTF-16 cut after the last break unit within the limit")
            << Utf16File(line.repeated(wholeLines + 10), ByteOrder::Little)
            << line.repeated(wholeLines);
    }
    {
        // After the mark, (limit - 2) / 2 units fit within the limit.
        const qsizetype units = (limit - 2) / 2;
        QTest::newRow("no break, UTF-16 surrogate pair cut at the limit")
            << Utf16File(QString(units - 1, u'a') + QStringLiteral("😀b"), ByteOrder::Big)
            << QString(units - 1, u'a') + QStringLiteral("\r\n");
        QTest::newRow("no break, UTF-16 surrogate pair ends at the limit")
            << Utf16File(QString(units - 2, u'a') + QStringLiteral("😀b"), ByteOrder::Little)
            << QString(units - 2, u'a') + QStringLiteral("😀\r\n");
    }
}

void TestTextPanel::cutsFileLongerThanLimitWithoutSplittingLinesOrCharacters() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteFile(dir.filePath("text.txt"), contents));
    const QString panel = ReadPanelText(dir.path()).text;
    // Compared by hand first: QCOMPARE would print two megabytes of text on a mismatch.
    if (panel != expected) {
        qsizetype at = 0;
        while (at < panel.size() && at < expected.size() && panel[at] == expected[at]) {
            ++at;
        }
        QFAIL(
            qPrintable(QStringLiteral("got %1 characters, expected %2, first difference at %3: %4")
                           .arg(panel.size())
                           .arg(expected.size())
                           .arg(at)
                           .arg(panel.mid(qMax<qsizetype>(at - 8, 0), 16).toHtmlEscaped())));
    }
}

// Whatever the bytes, each CR, LF or CR LF in them ends exactly one line, no decoding step may
// swallow or invent a break, and every line comes out followed by CR LF.
void TestTextPanel::anyBytesGiveOneCrLfPerLineAndNothingElseBreaksLines() {
    // Lead bytes, trail bytes, UTF-8 pieces and bytes invalid in both, next to the breaks.
    const char alphabet[] = {'a',    '\r',   '\n',   '\x82', '\x93', '\xFA', '\xE6', '\x97',
                             '\xA5', '\xB1', '\xA0', '\x80', '\xFF', '\x00', '\x40'};
    QRandomGenerator random(20240601);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int length = random.bounded(24);
        for (int i = 0; i < length; ++i) {
            bytes += alphabet[random.bounded(int(sizeof alphabet))];
        }

        qsizetype lines = 0;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n' || (bytes[i] == '\r' && !bytes.sliced(i + 1).startsWith('\n'))) {
                ++lines;
            }
        }
        if (!bytes.isEmpty() && !bytes.endsWith('\r') && !bytes.endsWith('\n')) {
            ++lines;
        }

        const QString panel = PanelTextFromBytes(bytes);
        const QByteArray shown = bytes.toHex(' ');
        QVERIFY2(panel.count(u"\r\n") == lines, shown.constData());
        QVERIFY2(panel.count(u'\r') == lines && panel.count(u'\n') == lines, shown.constData());
        QVERIFY2(lines == 0 || panel.endsWith(u"\r\n"), shown.constData());
    }
}

// The program starts reading before Qt can say where the program is; the window asks with Qt's
// answer, and gets what reading there would give, even when the early guess was another folder or
// the file has changed since the early reading was taken.
void TestTextPanel::earlyReadingIsTakenOnceAndOnlyForItsFolder() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    QVERIFY(dir.mkpath("guessed") && dir.mkpath("actual"));
    QVERIFY(WriteFile(dir.filePath("guessed/text.txt"), "guessed"));
    QVERIFY(WriteFile(dir.filePath("actual/text.txt"), "actual"));

    {
        PanelTextReader reader(dir.filePath("guessed"));
        const PanelText early = reader.take(dir.filePath("guessed"));
        QCOMPARE(early.text, QStringLiteral("guessed\r\n"));
        QVERIFY(early.fromFile);
        QCOMPARE(early.userFolder, ReadPanelText(dir.filePath("guessed")).userFolder);
        QVERIFY(WriteFile(dir.filePath("guessed/text.txt"), "changed"));
        QCOMPARE(reader.take(dir.filePath("guessed")).text, QStringLiteral("changed\r\n"));
    }
    {
        PanelTextReader reader(dir.filePath("guessed"));
        QCOMPARE(reader.take(dir.filePath("actual")).text, QStringLiteral("actual\r\n"));
    }
    {
        // Never taken: the reader waits for its thread, which then finds nothing to read.
        PanelTextReader reader(dir.filePath("missing"));
    }
    PanelTextReader missing(dir.filePath("missing"));
    QCOMPARE(missing.take(dir.filePath("missing")).text, MissingMessage());
}

} // namespace tintaro

QTEST_GUILESS_MAIN(tintaro::TestTextPanel)
#include "tst_textpanel.moc"
