// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "clipboard/PastedColors.h"
#include "clipboard/SampleHtml.h"
#include "model/ColorCodes.h"

#include <QMimeData>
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
    case PasteProblem::Unsupported:
        return QStringLiteral("not supported");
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
    void readsTheClipboardsHtmlWhenItsTextHasNoColour_data();
    void readsTheClipboardsHtmlWhenItsTextHasNoColour();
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

    // Style attributes, as pages, browsers' copies and Tintaro's own sample write colours.
    QTest::newRow("style attribute") << "<body style=\"background-color:#102030;color:#A0B0C0\">"
                                     << "bg=102030 text=A0B0C0";
    QTest::newRow("own sample pasted back as text")
        << tintaro::BuildSampleHtml(u"fox & the\r\n", Rgb{0x10, 0x20, 0x30}, Rgb{0xA0, 0xB0, 0xC0})
               .html
        << "bg=102030 text=A0B0C0";
    QTest::newRow("style attribute with a character reference") << "<p style='color:&#35;102030'>"
                                                                << "text=102030";
    QTest::newRow("style attribute over a later sheet")
        << "<p style=\"color: blue\">x</p><style>p { color: red }</style>"
        << "text=0000FF";
    QTest::newRow("a script's text is no tag")
        << "<script>s = '<body bgcolor=red>';</script><body bgcolor=#102030>"
        << "bg=102030";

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
    QTest::newRow("important over a later declaration") << "color: red !important; color: blue"
                                                        << "text=FF0000";
    QTest::newRow("translucent then overridden") << "background-color: transparent;\n"
                                                    "background-color: #102030"
                                                 << "bg=102030";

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
    QTest::newRow("code with its semicolon") << " #102030;\n"
                                             << "alone=102030";

    // CSS Color 4. Colours inside sRGB are as headless Chromium 156 draws them with an sRGB
    // profile (the end-to-end test checks some of them again); those outside, which Chromium
    // clips, as color.js 0.5.2 (by the editors of CSS Color 4) maps them with its "css" method.
    QTest::newRow("oklch") << "oklch(70% 0.1 200)"
                           << "alone=40B1B7";
    QTest::newRow("oklab") << "OKLab(0.5 0.1 -0.1)"
                           << "alone=81459A";
    QTest::newRow("oklab percentages: 100% is 1 and 0.4") << "oklab(50% 25% -25%)"
                                                          << "alone=81459A";
    QTest::newRow("lab, D50 to sRGB by Bradford") << "lab(50% 40 -20)"
                                                  << "alone=AB5A9A";
    QTest::newRow("lab percentages: 100% is 125") << "lab(50% 50% -25%)"
                                                  << "alone=C53EAE";
    QTest::newRow("lch") << "lch(50 30 270deg)"
                         << "alone=5D78AA";
    QTest::newRow("lch chroma %, hue in grad") << "lch(50% 20% 200grad)"
                                               << "alone=2D8576";
    QTest::newRow("hue in turns") << "oklch(70% 0.1 0.5turn)"
                                  << "alone=4BB3A1";
    QTest::newRow("hue in radians, chroma %") << "oklch(0.7 25% 3.14159265rad)"
                                              << "alone=4BB3A1";
    QTest::newRow("hwb") << "hwb(200 20% 30%)"
                         << "alone=3388B3";
    QTest::newRow("hwb whiteness and blackness over all") << "hwb(200 70% 50%)"
                                                          << "alone=959595";
    QTest::newRow("none is zero") << "oklch(70% 0.1 none)"
                                  << "alone=D2849C";
    QTest::newRow("none in lab") << "lab(50% none -20)"
                                 << "alone=687899";
    QTest::newRow("none as a hue") << "hwb(none 20% 30%)"
                                   << "alone=B33333";
    QTest::newRow("color() srgb") << "color(srgb 0.5 0.25 0.75)"
                                  << "alone=8040BF";
    QTest::newRow("color() srgb-linear") << "color(srgb-linear 0.5 0.2 0.1)"
                                         << "alone=BC7C59";
    QTest::newRow("color() display-p3 inside sRGB") << "color(display-p3 0.5 0.4 0.3)"
                                                    << "alone=846549";
    QTest::newRow("color() rec2020") << "color(rec2020 0.4 0.5 0.6)"
                                     << "alone=5C8EA6";
    QTest::newRow("color() prophoto-rgb, D50") << "color(prophoto-rgb 40% 50% 60%)"
                                               << "alone=4597AD";
    QTest::newRow("color() xyz-d50") << "color(xyz-d50 0.3 0.4 0.5)"
                                     << "alone=3EBAD0";
    QTest::newRow("gamut mapped: display-p3 red") << "color(display-p3 1 0 0)"
                                                  << "alone=FF0B0C";
    QTest::newRow("gamut mapped: display-p3 green") << "color(display-p3 0 1 0)"
                                                    << "alone=00FB29";
    QTest::newRow("gamut mapped: oklch") << "oklch(90% 0.4 140)"
                                         << "alone=62FF31";
    QTest::newRow("gamut mapped: lab") << "lab(60% 100 -100)"
                                       << "alone=D06EFF";
    QTest::newRow("gamut mapped: xyz") << "color(xyz 0.2 0.3 0.4)"
                                       << "alone=00A7A4";
    QTest::newRow("gamut mapped: srgb beyond 1") << "color(srgb 1.2 -0.1 0.5)"
                                                 << "alone=FF678D";
    QTest::newRow("lightness of 100% is white") << "oklch(100% 0.2 120)"
                                                << "alone=FFFFFF";
    QTest::newRow("oklch translucent") << "oklch(70% 0.1 200 / 0.5)"
                                       << "not opaque";
    QTest::newRow("alpha none") << "color(display-p3 1 0 0 / none)"
                                << "not opaque";
    QTest::newRow("gamut mapped: chroma far out") << "oklch(50% 1000 30)"
                                                  << "alone=C30000";
    // Not black, as arithmetic run into NaN would give: the same red as any chroma far out.
    QTest::newRow("coordinates that would overflow map as any far out") << "oklch(50% 1e308 30)"
                                                                        << "alone=C30000";
    // So far out, Lab's a and b take OKLab's lightness past 1, where CSS maps to white; the same
    // holds a thousand times nearer.
    QTest::newRow("lab's a and b that would overflow") << "lab(60% 1e300 -1e300)"
                                                       << "alone=FFFFFF";
    QTest::newRow("lab's a and b far out") << "lab(60% 1000 -1000)"
                                           << "alone=FFFFFF";
    QTest::newRow("an RGB coordinate that would overflow") << "color(srgb 1e308 0 0)"
                                                           << "alone=FFFFFF";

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
    QTest::newRow("two functions") << "oklch(70% 0.1 200) rgb(1 2 3)"
                                   << "several";

    // CSS a browser reads and this reading does not: said so, not "no colour".
    QTest::newRow("color-mix") << "color-mix(in srgb, red, blue)"
                               << "not supported";
    QTest::newRow("relative colour") << "rgb(from red r g b)"
                                     << "not supported";
    QTest::newRow("light-dark") << "light-dark(#fff, #000)"
                                << "not supported";
    QTest::newRow("var") << "var(--brand)"
                         << "not supported";
    QTest::newRow("calc inside") << "rgb(calc(255) 0 0)"
                                 << "not supported";
    QTest::newRow("a space past CSS Color 4") << "color(rec2100-pq 0.5 0.5 0.5)"
                                              << "not supported";
    QTest::newRow("var in CSS spoils all") << "body { background: #102030; color: var(--text) }"
                                           << "not supported";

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

void tst_ClipboardText::readsTheClipboardsHtmlWhenItsTextHasNoColour_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("gives");

    // What a browser's copy of a page puts beside the text: the page's colours, inline.
    const QString page =
        "<meta charset='utf-8'><span style=\"color: rgb(16, 32, 48); font-family: "
        "&quot;Noto Sans&quot;; background-color: rgb(64, 80, 96);\">#A0B0C0</span>";
    QTest::newRow("own sample round-trips")
        << "fox & the\n"
        << tintaro::BuildSampleHtml(u"fox & the\r\n", Rgb{0x10, 0x20, 0x30}, Rgb{0xA0, 0xB0, 0xC0})
               .html
        << "bg=102030 text=A0B0C0";
    QTest::newRow("a page's prose") << "Some words" << page << "bg=405060 text=102030";
    QTest::newRow("the text's colour comes first") << "#A0B0C0" << page << "alone=A0B0C0";
    QTest::newRow("the text's refusal stands") << "rgba(0, 0, 0, 0.5)" << page << "not opaque";
    QTest::newRow("shown text is not CSS") << "color: red"
                                           << "<p>color: red</p>"
                                           << "text=FF0000";
    QTest::newRow("HTML's shown text is not CSS") << "hello"
                                                  << "<p>color: red</p>"
                                                  << "no colour";
    QTest::newRow("a style element in the HTML") << ""
                                                 << "<style>body { background: #102030 }</style>"
                                                 << "bg=102030";
    QTest::newRow("an office document's sheet: the page's rules only")
        << "words"
        << "<style><!-- a:link { color: #000080 } p { background: transparent }\n"
           "@media screen { html, body { background: #102030 } } --></style>"
           "<body link=\"#000080\"><p>words</p>"
        << "bg=102030";
    QTest::newRow("HTML's problem said") << "x"
                                         << "<p style=\"color: color-mix(in oklch, red, blue)\">x"
                                         << "not supported";
    QTest::newRow("no HTML") << "hello" << QString() << "no colour";
    QTest::newRow("empty clipboard, no data at all") << QString() << QString() << "no colour";
}

void tst_ClipboardText::readsTheClipboardsHtmlWhenItsTextHasNoColour() {
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, gives);
    QMimeData mime;
    mime.setText(text);
    if (!html.isNull()) {
        mime.setHtml(html);
    }
    const QMimeData *offered = text.isNull() ? nullptr : &mime;
    QCOMPARE(Describe(tintaro::ReadPastedColors(offered)), gives);
}

void tst_ClipboardText::sampleKeepsLinesAndEscapes_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");

    // The panel's face under both its names and its 12 pt, so that a browser does not show the
    // sample in its serif 16 px.
    const QString open = QStringLiteral("<div style=\"background-color: #102030; color: #A0B0C0; "
                                        "font-family: 'ＭＳ Ｐゴシック', 'MS PGothic', sans-serif; "
                                        "font-size: 12pt; padding: 6pt; white-space: pre-wrap;\">");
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
