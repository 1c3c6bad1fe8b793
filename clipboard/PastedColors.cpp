// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "clipboard/PastedColors.h"

#include "clipboard/CssColorValue.h"

#include <QList>
#include <QMimeData>
#include <QString>
#include <algorithm>

namespace tintaro {

namespace {

// Where a declaration comes from, in the cascade's order: a body tag's bgcolor and text give way to
// any style sheet, and a style sheet to an element's own style attribute.
enum class Origin { BodyAttribute, StyleSheet, StyleAttribute };

struct Declared {
    CssColorValue value;
    bool important = false;
    Origin origin = Origin::BodyAttribute;
};

// What the text names for each group: the declaration that wins the cascade. Declarations come in
// the text's order, so of two that rank alike the later wins, as the later rule does.
struct Cascade {
    std::optional<Declared> background;
    std::optional<Declared> text;

    void declare(std::optional<Declared> Cascade::*group, const std::optional<CssColorValue> &value,
                 bool important, Origin origin) {
        if (!value) {
            return;
        }
        std::optional<Declared> &standing = this->*group;
        if (!standing || important > standing->important ||
            (important == standing->important && origin >= standing->origin)) {
            standing = Declared{*value, important, origin};
        }
    }
};

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Splits at white space outside parentheses, so that "url(a b.png) rgb(1 2 3)" gives two parts.
QList<QStringView> SplitTopLevel(QStringView text) {
    QList<QStringView> tokens;
    int depth = 0;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool atEnd = i == text.size();
        const QChar c = atEnd ? QChar(u' ') : text[i];
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && depth > 0) {
            --depth;
        }
        const bool separator = depth == 0 && (c.isSpace() || c == u',' || c == u'/');
        if (separator || atEnd) {
            if (start >= 0) {
                tokens.append(text.sliced(start, i - start));
                start = -1;
            }
        } else if (start < 0) {
            start = i;
        }
    }
    return tokens;
}

// One "name: value[ !important]". A value that is no colour is passed over, as a browser drops a
// declaration it cannot read.
void ReadDeclaration(QStringView declaration, Origin origin, Cascade &cascade) {
    const qsizetype colon = declaration.indexOf(u':');
    if (colon < 0) {
        return;
    }
    const QStringView property = declaration.first(colon).trimmed();
    QStringView value = declaration.sliced(colon + 1).trimmed();
    bool important = false;
    const qsizetype bang = value.lastIndexOf(u'!');
    if (bang >= 0 &&
        value.sliced(bang + 1).trimmed().compare(u"important", Qt::CaseInsensitive) == 0) {
        value = value.first(bang);
        important = true;
    }
    if (property.compare(u"color", Qt::CaseInsensitive) == 0) {
        cascade.declare(&Cascade::text, ReadCssColorValue(value), important, origin);
    } else if (property.compare(u"background-color", Qt::CaseInsensitive) == 0) {
        cascade.declare(&Cascade::background, ReadCssColorValue(value), important, origin);
    } else if (property.compare(u"background", Qt::CaseInsensitive) == 0) {
        for (QStringView token : SplitTopLevel(value)) {
            if (const auto color = ReadCssColorValue(token)) {
                cascade.declare(&Cascade::background, color, important, origin);
                break;
            }
        }
    }
}

QString WithoutCssComments(QStringView text) {
    QString out;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u"/*", at);
        if (open < 0) {
            out += text.sliced(at);
            break;
        }
        out += text.sliced(at, open - at);
        const qsizetype close = text.indexOf(u"*/", open + 2);
        at = close < 0 ? text.size() : close + 2;
        out += u' ';
    }
    return out;
}

// Whether a rule's selectors name the page itself.
bool SelectsThePage(QStringView selectors) {
    for (QStringView selector : selectors.split(u',')) {
        selector = selector.trimmed();
        for (QStringView page :
             {QStringView(u"body"), QStringView(u"html"), QStringView(u":root")}) {
            if (selector.compare(page, Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
    }
    return false;
}

// Declarations in rules or bare: the text is cut at braces and semicolons, and whatever reads
// "name: value" is a declaration. Pasted as text, every rule counts, the later winning, since the
// user copied them to say colours. In a page's or an office document's style sheet only the rules
// for the page itself do: its others colour links, cells or paragraphs.
void ReadStyleSheet(QStringView text, bool everyRule, Cascade &cascade) {
    const QString css = WithoutCssComments(text);
    qsizetype start = 0;
    bool counts = everyRule;
    for (qsizetype i = 0; i <= css.size(); ++i) {
        if (i < css.size() && css[i] != u'{' && css[i] != u'}' && css[i] != u';') {
            continue;
        }
        const QStringView part = QStringView(css).sliced(start, i - start);
        if (i < css.size() && css[i] == u'{') {
            counts = everyRule || SelectsThePage(part);
        } else {
            if (counts) {
                ReadDeclaration(part, Origin::StyleSheet, cascade);
            }
            if (i < css.size() && css[i] == u'}') {
                counts = everyRule;
            }
        }
        start = i + 1;
    }
}

void ReadStyleAttribute(QStringView declarations, Cascade &cascade) {
    for (QStringView declaration : declarations.split(u';')) {
        ReadDeclaration(declaration, Origin::StyleAttribute, cascade);
    }
}

// An attribute's value as HTML reads it: browsers write a quote inside one as &quot;. Named
// references beyond the few markup needs are left as written; a colour never holds one.
QString DecodeCharacterReferences(QStringView value) {
    if (!value.contains(u'&')) {
        return value.toString();
    }
    static const QList<std::pair<QStringView, QChar>> named = {
        {u"amp", u'&'},  {u"lt", u'<'},    {u"gt", u'>'},
        {u"quot", u'"'}, {u"apos", u'\''}, {u"nbsp", QChar(0xA0)},
    };
    QString out;
    qsizetype at = 0;
    while (at < value.size()) {
        const qsizetype amp = value.indexOf(u'&', at);
        if (amp < 0) {
            out += value.sliced(at);
            break;
        }
        out += value.sliced(at, amp - at);
        at = amp + 1;
        constexpr qsizetype longestName = 10;
        // Looked for close by only, so that a long run of '&' costs no more than its length.
        const qsizetype near =
            value.sliced(at, std::min(longestName + 1, value.size() - at)).indexOf(u';');
        const qsizetype semicolon = near < 0 ? -1 : at + near;
        if (semicolon < 0) {
            out += u'&';
            continue;
        }
        const QStringView name = value.sliced(at, semicolon - at);
        std::optional<QString> decoded;
        if (name.startsWith(u'#') && name.size() > 1) {
            const bool hex = name[1] == u'x' || name[1] == u'X';
            bool ok = false;
            const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok) {
                const bool valid = code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
                const char32_t c = valid ? char32_t(code) : char32_t(0xFFFD);
                decoded = QString::fromUcs4(&c, 1);
            }
        } else {
            for (const auto &[n, c] : named) {
                if (name == n) {
                    decoded = QString(c);
                }
            }
        }
        if (decoded) {
            out += *decoded;
            at = semicolon + 1;
        } else {
            out += u'&';
        }
    }
    return out;
}

bool IsAttributeNameEnd(QChar c) {
    return c.isSpace() || c == u'=' || c == u'>' || c == u'/';
}

struct Attribute {
    QStringView name;
    QStringView value;
};

// The attributes of a start tag whose name begins at `at`; `at` ends past its '>'. Values are
// quoted either way or bare.
QList<Attribute> ReadTag(QStringView text, qsizetype &at, QStringView &tagName) {
    const qsizetype nameStart = at;
    while (at < text.size() && !IsAttributeNameEnd(text[at])) {
        ++at;
    }
    tagName = text.sliced(nameStart, at - nameStart);
    QList<Attribute> attributes;
    while (at < text.size() && text[at] != u'>') {
        if (IsAttributeNameEnd(text[at])) {
            ++at;
            continue;
        }
        const qsizetype start = at;
        while (at < text.size() && !IsAttributeNameEnd(text[at])) {
            ++at;
        }
        Attribute attribute{text.sliced(start, at - start), {}};
        while (at < text.size() && text[at].isSpace()) {
            ++at;
        }
        if (at < text.size() && text[at] == u'=') {
            ++at;
            while (at < text.size() && text[at].isSpace()) {
                ++at;
            }
            if (at < text.size() && (text[at] == u'"' || text[at] == u'\'')) {
                const qsizetype close = text.indexOf(text[at], at + 1);
                const qsizetype end = close < 0 ? text.size() : close;
                attribute.value = text.sliced(at + 1, end - at - 1);
                at = close < 0 ? end : close + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < text.size() && !text[at].isSpace() && text[at] != u'>') {
                    ++at;
                }
                attribute.value = text.sliced(valueStart, at - valueStart);
            }
        }
        attributes.append(attribute);
    }
    if (at < text.size()) {
        ++at;
    }
    return attributes;
}

// Where an attribute comes twice the first counts, as in HTML.
std::optional<QStringView> FirstAttribute(const QList<Attribute> &attributes, QStringView name) {
    for (const Attribute &a : attributes) {
        if (a.name.compare(name, Qt::CaseInsensitive) == 0) {
            return a.value;
        }
    }
    return std::nullopt;
}

// Reads the markup's tags into the cascade, and, when the text is taken as CSS, what lies between
// them. Only the first body tag's bgcolor and text count; the contents of a style element are a
// style sheet (read as the text's CSS is), those of a script are passed over.
void ReadMarkup(QStringView text, bool textBetweenTagsIsCss, Cascade &cascade) {
    bool bodySeen = false;
    qsizetype runStart = 0;
    auto endRun = [&](qsizetype end) {
        if (textBetweenTagsIsCss && end > runStart) {
            ReadStyleSheet(text.sliced(runStart, end - runStart), true, cascade);
        }
    };
    auto skipPast = [&](qsizetype from, QStringView end) {
        const qsizetype found = text.indexOf(end, from, Qt::CaseInsensitive);
        return found < 0 ? text.size() : found + end.size();
    };
    qsizetype at = 0;
    while ((at = text.indexOf(u'<', at)) >= 0) {
        const QStringView rest = text.sliced(at);
        const QChar next = rest.size() > 1 ? rest[1] : QChar();
        if (rest.startsWith(u"<!--")) {
            endRun(at);
            at = runStart = skipPast(at + 4, u"-->");
            continue;
        }
        if (next == u'!' || next == u'?' ||
            (next == u'/' && rest.size() > 2 && IsAsciiLetter(rest[2]))) {
            endRun(at);
            at = runStart = skipPast(at + 1, u">");
            continue;
        }
        if (!IsAsciiLetter(next)) {
            ++at;
            continue;
        }
        endRun(at);
        ++at;
        QStringView name;
        const QList<Attribute> attributes = ReadTag(text, at, name);
        if (const auto style = FirstAttribute(attributes, u"style")) {
            ReadStyleAttribute(DecodeCharacterReferences(*style), cascade);
        }
        if (!bodySeen && name.compare(u"body", Qt::CaseInsensitive) == 0) {
            bodySeen = true;
            if (const auto bgcolor = FirstAttribute(attributes, u"bgcolor")) {
                cascade.declare(&Cascade::background,
                                ReadCssColorValue(DecodeCharacterReferences(*bgcolor)), false,
                                Origin::BodyAttribute);
            }
            if (const auto color = FirstAttribute(attributes, u"text")) {
                cascade.declare(&Cascade::text,
                                ReadCssColorValue(DecodeCharacterReferences(*color)), false,
                                Origin::BodyAttribute);
            }
        }
        for (QStringView rawText : {QStringView(u"style"), QStringView(u"script")}) {
            if (name.compare(rawText, Qt::CaseInsensitive) == 0) {
                const QString end = u"</" + rawText;
                qsizetype close = text.indexOf(end, at, Qt::CaseInsensitive);
                close = close < 0 ? text.size() : close;
                if (rawText == u"style") {
                    ReadStyleSheet(text.sliced(at, close - at), textBetweenTagsIsCss, cascade);
                }
                at = close;
            }
        }
        runStart = at;
    }
    endRun(text.size());
}

// Whether a text that is not one colour holds more than one, to say so rather than "no colour".
bool HoldsSeveralColours(QStringView text) {
    int found = 0;
    for (QStringView token : SplitTopLevel(text)) {
        token = token.trimmed();
        while (!token.isEmpty() && (token.back() == u';' || token.back() == u'.')) {
            token.chop(1);
        }
        const auto color = ReadCssColorValue(token);
        if (color && !color->unsupported && ++found == 2) {
            return true;
        }
    }
    return false;
}

// A colour that cannot be set, named last for either group, spoils the whole paste: half of what
// was copied would look like all of it.
PastedColors FromCascade(const Cascade &cascade) {
    PastedColors result;
    const std::optional<Declared> winners[] = {cascade.background, cascade.text};
    auto any = [&](auto test) {
        return std::any_of(std::begin(winners), std::end(winners),
                           [&](const std::optional<Declared> &d) { return d && test(d->value); });
    };
    if (any([](const CssColorValue &v) { return v.unsupported; })) {
        result.problem = PasteProblem::Unsupported;
    } else if (any([](const CssColorValue &v) { return !v.opaque; })) {
        result.problem = PasteProblem::NotOpaque;
    } else {
        if (cascade.background) {
            result.background = cascade.background->value.rgb;
        }
        if (cascade.text) {
            result.text = cascade.text->value.rgb;
        }
    }
    return result;
}

QStringView WithinLimit(QStringView text, qsizetype readLimit) {
    Q_ASSERT(readLimit > 0);
    text = text.first(std::min(text.size(), readLimit));
    // A pair cut in two at the limit would leave half a character.
    if (!text.isEmpty() && text.back().isHighSurrogate()) {
        text.chop(1);
    }
    return text;
}

} // namespace

PastedColors ReadPastedColors(QStringView text, qsizetype readLimit) {
    text = WithinLimit(text, readLimit);
    Cascade cascade;
    ReadMarkup(text, true, cascade);
    if (cascade.background || cascade.text) {
        return FromCascade(cascade);
    }

    PastedColors result;
    // A value copied out of a declaration often brings its semicolon along.
    QStringView value = text.trimmed();
    while (!value.isEmpty() && value.back() == u';') {
        value = value.chopped(1).trimmed();
    }
    if (const auto color = ReadCssColorValue(value)) {
        if (color->unsupported) {
            result.problem = PasteProblem::Unsupported;
        } else if (!color->opaque) {
            result.problem = PasteProblem::NotOpaque;
        } else {
            result.alone = color->rgb;
        }
        return result;
    }
    result.problem =
        HoldsSeveralColours(text) ? PasteProblem::SeveralColours : PasteProblem::NoColour;
    return result;
}

PastedColors ReadPastedHtml(QStringView html, qsizetype readLimit) {
    Cascade cascade;
    ReadMarkup(WithinLimit(html, readLimit), false, cascade);
    if (cascade.background || cascade.text) {
        return FromCascade(cascade);
    }
    PastedColors result;
    result.problem = PasteProblem::NoColour;
    return result;
}

PastedColors ReadPastedColors(const QMimeData *mime) {
    const PastedColors fromText = ReadPastedColors(mime ? mime->text() : QString());
    if (!mime || fromText.problem != PasteProblem::NoColour || !mime->hasHtml()) {
        return fromText;
    }
    const PastedColors fromHtml = ReadPastedHtml(mime->html());
    return fromHtml.problem == PasteProblem::NoColour ? fromText : fromHtml;
}

} // namespace tintaro
