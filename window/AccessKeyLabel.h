// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QTextLayout;

namespace tintaro {

// A transparent caption drawn in its own text colour. Unlike QLabel, it always treats "&" as the
// mark of an access key ("&x" underlines x, "&&" shows one "&") without needing a buddy, and it
// can size itself to its text while keeping the edge its alignment names, so that right-aligned
// value columns stay aligned as the numbers widen.
class AccessKeyLabel : public QWidget {
    Q_OBJECT

public:
    explicit AccessKeyLabel(QWidget *parent = nullptr);
    ~AccessKeyLabel() override;

    QString text() const { return text_; }
    void setText(const QString &text);

    // The text as it reads on screen: access-key marks removed, "&&" as one "&". This is what
    // assistive tools are told.
    QString plainText() const;

    // The control this label names for assistive tools.
    QWidget *buddy() const { return buddy_; }
    void setBuddy(QWidget *buddy) { buddy_ = buddy; }

    void setAlignment(Qt::Alignment alignment);

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    void setAutoSize(bool on);

    QColor textColor() const;
    void setTextColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int drawFlags() const;
    void drawWrapped(QPainter &painter);
    std::vector<std::unique_ptr<QTextLayout>> layOutWrapped();
    QString displayText() const;
    void fitToText();

    QString text_;
    QPointer<QWidget> buddy_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap_ = false;
    bool autoSize_ = false;
    // One layout for each line of the text, once laid out.
    std::optional<std::vector<std::unique_ptr<QTextLayout>>> wrapped_;
};

} // namespace tintaro
