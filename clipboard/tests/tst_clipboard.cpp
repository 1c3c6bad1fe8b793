// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "clipboard/PastedColors.h"
#include "clipboard/SampleHtml.h"
#include "model/ColorCodes.h"

#include <QTest>

using tintaro::PastedColors;
using tintaro::PasteProblem;
using tintaro::Rgb;

namespace {

// What a paste gives, in one line a table row can state: "bg=102030 text=405060", "alone=FF0000",
// or the problem's name.
QString Describe(const PastedColors &p) {
    auto code = [](const Rgb &c) {
        return QString::fromStdU16String(tintaro::FormatColorCode(c.red, c.green, c.blue));
    };
    switch (p.problem) {
    case PasteProblem::NoColour:
        return QStringLiteral("no colour");
    case PasteProblem::NotOpaque:
        return QStringLiteral("not opaque");
    case PasteProblem::SeveralColours:
        return QStringLiteral("several");
    case PasteProblem::None:
        break;
    }
    QStringList parts;
    if (p.background) {
        parts << "bg=" + code(*p.background);
    }
    if (p.text) {
        parts << "text=" + code(*p.text);
    }
    if (p.alone) {
        parts << "alone=" + code(*p.alone);
    }
    return parts.join(u' ');
}

} // namespace

class tst_ClipboardText : public QObject {
    Q_OBJECT

private slots:
    void readsPastedColours_data();
    void readsPastedColours();
    void sampleKeepsLinesAndEscapes_data();
    void sampleKeepsLinesAndEscapes();
};

void tst_ClipboardText::readsPastedColours_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("gives");

    // Body tags: any case, quoted either way or bare, in any order, either attribute alone.
    QTest::newRow("tag") << "<body bgcolor=\"#102030\" text=\"#405060\">"
                         << "bg=102030 text=405060";
    QTest::newRow("tag upper, bare, reversed") << "<BODY TEXT=#405060 BGCOLOR=#102030>"
                                               << "bg=102030 text=405060";
    QTest::newRow("tag text only, single quotes") << "<body text='405060'>"
                                                  << "text=405060";
    QTest::newRow("tag in a page, other attributes")
        << "<html><head></head>\n<body class=x\n  bgcolor = \"red\">hi</body>"
        << "bg=FF0000";
    QTest::newRow("tag attribute twice: the first") << "<body bgcolor=#102030 bgcolor=#FFFFFF>"
                                                    << "bg=102030";
    QTest::newRow("not a body tag") << "<bodyx bgcolor=red>"
                                    << "no colour";
    QTest::newRow("tag with a translucent colour") << "<body bgcolor=#10203080>"
                                                   << "not opaque";

    // CSS: rules or bare declarations; later declarations win, as in the cascade.
    QTest::newRow("Tintaro's own CSS") << "body { background-color: #102030; color: #405060; }"
                                       << "bg=102030 text=405060";
    QTest::newRow("background shorthand") << "background: url(\"a b.png\") no-repeat rgb(16 32 48);"
                                          << "bg=102030";
    QTest::newRow("background without a colour") << "background: url(x.png) repeat"
                                                 << "no colour";
    QTest::newRow("border-color is not color") << "border-color: red; color: blue"
                                               << "text=0000FF";
    QTest::newRow("selector with a colon, important") << "a:hover { COLOR: #fff !important }"
                                                      << "text=FFFFFF";
    QTest::newRow("comments") << "/* color: red */ background-color: navy"
                              << "bg=000080";
    QTest::newRow("later rule wins") << "h1 { color: red }\np { color: blue }"
                                     << "text=0000FF";
    QTest::newRow("CSS over the tag")
        << "<style>body { background-color: #405060 }</style><body bgcolor=#102030>"
        << "bg=405060";
    QTest::newRow("value no colour is passed over") << "color: inherit"
                                                    << "no colour";
    QTest::newRow("transparent background spoils all")
        << "body { background-color: transparent; color: #fff }"
        << "not opaque";

    // One colour alone.
    QTest::newRow("#RGB") << "#abc"
                          << "alone=AABBCC";
    QTest::newRow("#RRGGBB, spaces around") << "  #A0b1C2\n"
                                            << "alone=A0B1C2";
    QTest::newRow("RRGGBB") << "a0b1c2"
                            << "alone=A0B1C2";
    QTest::newRow("#RRGGBBAA opaque, alpha last") << "#102030ff"
                                                  << "alone=102030";
    QTest::newRow("rgb commas") << "rgb(255, 0, 10)"
                                << "alone=FF000A";
    QTest::newRow("rgba spaces, alpha %") << "rgba(255 0 10 / 100%)"
                                          << "alone=FF000A";
    QTest::newRow("RGB percentages") << "RGB(100%, 50%, 0%)"
                                     << "alone=FF8000";
    QTest::newRow("rgb clamped, rounded") << "rgb(300, -5, 10.4)"
                                          << "alone=FF000A";
    QTest::newRow("hsl") << "hsl(120, 100%, 25%)"
                         << "alone=008000";
    QTest::newRow("hsl turn") << "hsl(0.5turn 100% 50%)"
                              << "alone=00FFFF";
    QTest::newRow("hsla opaque") << "hsla(-120deg, 100%, 50%, 1)"
                                 << "alone=0000FF";
    QTest::newRow("name") << "CornflowerBlue"
                          << "alone=6495ED";
    QTest::newRow("name Qt lacks") << "rebeccapurple"
                                   << "alone=663399";

    // Nothing to set.
    QTest::newRow("empty") << ""
                           << "no colour";
    QTest::newRow("prose") << "hello world"
                           << "no colour";
    QTest::newRow("five digits") << "#12345"
                                 << "no colour";
    QTest::newRow("two arguments") << "rgb(1, 2)"
                                   << "no colour";
    QTest::newRow("not a number") << "rgb(nan, 0, 0)"
                                  << "no colour";
    QTest::newRow("transparent") << "transparent"
                                 << "not opaque";
    QTest::newRow("#RGBA translucent") << "#fff0"
                                       << "not opaque";
    QTest::newRow("rgba half") << "rgba(0, 0, 0, 0.5)"
                               << "not opaque";
    QTest::newRow("hsl alpha just below 1") << "hsl(120 100% 50% / 0.99)"
                                            << "not opaque";
    QTest::newRow("two codes") << "#102030 #405060"
                               << "several";
    QTest::newRow("two names") << "red, blue"
                               << "several";

    // Only the first PasteReadLimit code units count.
    const qsizetype limit = tintaro::PasteReadLimit;
    QTest::newRow("colour ends at the limit") << QString(limit - 7, u' ') + "#102030"
                                              << "alone=102030";
    QTest::newRow("colour cut by the limit") << QString(limit - 6, u' ') + "#102030"
                                             << "no colour";
    QTest::newRow("tag after megabytes") << QString(4 * limit, u'x') + "<body bgcolor=red>"
                                         << "no colour";
}

void tst_ClipboardText::readsPastedColours() {
    QFETCH(QString, pasted);
    QFETCH(QString, gives);
    QCOMPARE(Describe(tintaro::ReadPastedColors(pasted)), gives);
}

void tst_ClipboardText::sampleKeepsLinesAndEscapes_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");

    const QString open = "<div style=\"background-color: #102030; color: #A0B0C0; "
                         "white-space: pre-wrap;\">";
    QTest::newRow("file lines") << "a<b> & \"c\"\r\n  two\r\n\r\nfour\r\n"
                                << open + "a&lt;b&gt; &amp; &quot;c&quot;<br>  two<br><br>four"
                                          "</div>"
                                << "a<b> & \"c\"\n  two\n\nfour\n";
    QTest::newRow("message without a last break")
        << QStringLiteral("一行目\r\n二行目") << open + QStringLiteral("一行目<br>二行目</div>")
        << QStringLiteral("一行目\n二行目");
    QTest::newRow("empty") << "" << open + "</div>"
                           << "";
}

void tst_ClipboardText::sampleKeepsLinesAndEscapes() {
    QFETCH(QString, panel);
    QFETCH(QString, html);
    QFETCH(QString, plain);
    const tintaro::SampleHtml sample =
        tintaro::BuildSampleHtml(panel, Rgb{0x10, 0x20, 0x30}, Rgb{0xA0, 0xB0, 0xC0});
    QCOMPARE(sample.html, html);
    QCOMPARE(sample.plain, plain);
}

QTEST_APPLESS_MAIN(tst_ClipboardText)
#include "tst_clipboard.moc"
