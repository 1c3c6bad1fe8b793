// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "clipboard/SampleHtml.h"

#include "model/ColorCodes.h"

#include <QList>

namespace tintaro {

namespace {

// The text panel's size in the window's design, and a little room around the text, which there
// the window's own background gives.
constexpr int PanelPointSize = 12;
constexpr int PaddingPoints = 6;

QString HtmlCode(Rgb c) {
    return u'#' + QString::fromStdU16String(FormatColorCode(c.red, c.green, c.blue));
}

} // namespace

SampleHtml BuildSampleHtml(QStringView fileText, Rgb background, Rgb text) {
    QList<QStringView> lines = fileText.split(u"\r\n");
    // Every line of the panel ends with a break; the last one would add an empty line.
    if (lines.size() > 1 && lines.last().isEmpty()) {
        lines.removeLast();
    }

    // The panel's face and size, so that pasted it reads as the preview does: the design face under
    // both its names, then whatever sans-serif face the reader has. pre-wrap keeps runs of spaces
    // and tabs as the panel shows them; the lines are <br>, not newlines, for the programs that
    // take no notice of white-space.
    QString html = QStringLiteral("<div style=\"background-color: %1; color: %2; font-family: "
                                  "'ＭＳ Ｐゴシック', 'MS PGothic', "
                                  "sans-serif; font-size: %3pt; padding: %4pt; "
                                  "white-space: pre-wrap;\">")
                       .arg(HtmlCode(background), HtmlCode(text))
                       .arg(PanelPointSize)
                       .arg(PaddingPoints);
    QString plain;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            html += QLatin1String("<br>");
            plain += u'\n';
        }
        html += lines[i].toString().toHtmlEscaped();
        plain += lines[i];
    }
    html += QLatin1String("</div>");
    if (fileText.endsWith(u"\r\n")) {
        plain += u'\n';
    }
    return {html, plain};
}

} // namespace tintaro
