// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QValidator>

namespace tintaro {

// Keeps a line edit's text to at most a number of characters, counted as Unicode code points.
// QLineEdit's own limit counts UTF-16 units, which lets a typed emoji be cut in half and leaves a
// lone surrogate in the text. As with that limit, what does not fit is dropped from the end of
// what was just typed or pasted, and the rest of the text is left as it was.
//
// Code points rather than grapheme clusters: that keeps the text within twice the limit in UTF-16
// units, where one cluster could hold any number of combining marks.
class CharacterLimitValidator : public QValidator {
    Q_OBJECT

public:
    explicit CharacterLimitValidator(int limit, QObject *parent = nullptr);

    int limit() const { return limit_; }

    State validate(QString &input, int &pos) const override;

private:
    int limit_;
};

} // namespace tintaro
