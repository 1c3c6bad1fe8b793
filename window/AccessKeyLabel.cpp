// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/AccessKeyLabel.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace tintaro {

namespace {

// The text as it reads: a single "&" dropped, "&&" as one "&". When keys is given, it receives
// the position in the result of each character that a single "&" marks as an access key.
QString WithoutAccessKeyMarks(QStringView text, QList<qsizetype> *keys = nullptr) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (++i == text.size()) {
                break;
            }
            if (keys && text[i] != u'&') {
                keys->append(plain.size());
            }
        }
        plain += text[i];
    }
    return plain;
}

} // namespace

AccessKeyLabel::AccessKeyLabel(QWidget *parent)
    : QWidget(parent) {
    // No background of its own: the window's colour shows through around the text.
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
}

AccessKeyLabel::~AccessKeyLabel() = default;

void AccessKeyLabel::setText(const QString &text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    wrapped_.reset();
    fitToText();
    update();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString AccessKeyLabel::plainText() const {
    return WithoutAccessKeyMarks(text_);
}

void AccessKeyLabel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    wrapped_.reset();
    update();
}

void AccessKeyLabel::setWordWrap(bool on) {
    wordWrap_ = on;
    wrapped_.reset();
    update();
}

void AccessKeyLabel::setAutoSize(bool on) {
    autoSize_ = on;
    fitToText();
}

QColor AccessKeyLabel::textColor() const {
    return palette().color(QPalette::WindowText);
}

void AccessKeyLabel::setTextColor(const QColor &color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QSize AccessKeyLabel::sizeHint() const {
    return fontMetrics().size(drawFlags(), displayText());
}

void AccessKeyLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // A painter starts in the application's direction, and an Arabic or Hebrew translation of Qt
    // turns that right to left, which would swap the label's left and right alignment.
    painter.setLayoutDirection(layoutDirection());
    painter.setPen(textColor());
    if (wordWrap_) {
        drawWrapped(painter);
    } else {
        painter.drawText(rect(), drawFlags(), displayText());
    }
}

// The painter's word wrap leaves a run without a break opportunity (a long URL, a row of letters)
// on one line past the right edge. A box of fixed width breaks such a run anywhere, and only where
// no word boundary fits. The lines are kept from one paint to the next: a new text colour, the one
// change the panel sees after start, needs no new layout.
void AccessKeyLabel::drawWrapped(QPainter &painter) {
    if (!wrapped_) {
        wrapped_ = layOutWrapped();
    }
    for (const auto &paragraph : *wrapped_) {
        paragraph->draw(&painter, QPointF(0, 0));
    }
}

// Each line of the text is a paragraph of its own, as in any plain text, and reads in the
// direction its own first letters give: a Japanese line keeps its "。" at its end, an Arabic line
// reads from the right, whatever the desktop's language. A QTextOption would otherwise take the
// application's direction, which an Arabic or Hebrew translation of Qt turns to right to left.
// Every line keeps to the edge the alignment names, in either direction.
std::vector<std::unique_ptr<QTextLayout>> AccessKeyLabel::layOutWrapped() {
    QList<qsizetype> keys;
    const QString plain = WithoutAccessKeyMarks(displayText(), &keys);
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);

    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    // Lines below the bottom edge would be cut off anyway, so they are not laid out. The leading
    // goes between lines, not above the first one, as QPainter::drawText (and so QLabel) places
    // them.
    const qreal leading = fontMetrics().leading();
    qreal y = -leading;
    qsizetype start = 0;
    auto key = keys.cbegin();
    while (start <= plain.size() && y < height()) {
        qsizetype end = plain.indexOf(u'\n', start);
        if (end < 0) {
            end = plain.size();
        }
        const QString text = plain.sliced(start, end - start);
        QList<QTextLayout::FormatRange> accessKeys;
        for (; key != keys.cend() && *key < end; ++key) {
            // A mark before a line break marks no character of any line.
            if (*key >= start) {
                accessKeys.append({int(*key - start), 1, underlined});
            }
        }

        auto layout = std::make_unique<QTextLayout>(text, font(), this);
        QTextOption option((alignment_ & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute);
        option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->setFormats(accessKeys);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        while (y < height()) {
            QTextLine line = layout->createLine();
            if (!line.isValid()) {
                break;
            }
            line.setLineWidth(width());
            y = std::ceil(y + leading);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        paragraphs.push_back(std::move(layout));
        start = end + 1;
    }
    return paragraphs;
}

void AccessKeyLabel::resizeEvent(QResizeEvent *event) {
    // The lines were broken for the old width and cut at the old height.
    wrapped_.reset();
    QWidget::resizeEvent(event);
}

void AccessKeyLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        wrapped_.reset();
        fitToText();
    }
    QWidget::changeEvent(event);
}

int AccessKeyLabel::drawFlags() const {
    return static_cast<int>(alignment_) | Qt::TextShowMnemonic | (wordWrap_ ? Qt::TextWordWrap : 0);
}

QString AccessKeyLabel::displayText() const {
    QStringView text(text_);
    if (!autoSize_) {
        // A box of fixed size shows only its first lines, and every visible line holds at most one
        // character per pixel of width. Laying out more than that on each paint would make a
        // panel holding a whole file slow to draw for nothing.
        const int lines = height() / qMax(1, fontMetrics().lineSpacing()) + 1;
        const qsizetype maxChars = qsizetype(lines) * qMax(1, width());
        text = text.first(qMin(text.size(), maxChars));
        qsizetype breaks = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'\n' && ++breaks == lines) {
                text = text.first(i);
                break;
            }
        }
    }
    // Line breaks in the text are CR LF; the painter breaks lines at LF and would show the CR.
    QString shown = text.toString();
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

void AccessKeyLabel::fitToText() {
    if (!autoSize_) {
        return;
    }
    const QSize size = sizeHint();
    const QRect old = geometry();
    const int left =
        alignment_.testFlag(Qt::AlignRight) ? old.x() + old.width() - size.width() : old.x();
    setGeometry(left, old.y(), size.width(), size.height());
}

} // namespace tintaro
