// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/CharacterLimitValidator.h"

namespace tintaro {

namespace {

qsizetype CodePoints(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())) {
            ++count;
        }
    }
    return count;
}

} // namespace

CharacterLimitValidator::CharacterLimitValidator(int limit, QObject *parent)
    : QValidator(parent)
    , limit_(limit) {}

QValidator::State CharacterLimitValidator::validate(QString &input, int &pos) const {
    qsizetype excess = CodePoints(input) - limit_;
    if (excess <= 0) {
        return Acceptable;
    }
    // What was just typed or pasted ends at the cursor; its last characters go, whole.
    qsizetype cut = qBound(qsizetype(0), qsizetype(pos), input.size());
    const qsizetype end = cut;
    while (excess > 0 && cut > 0) {
        --cut;
        if (input[cut].isLowSurrogate() && cut > 0 && input[cut - 1].isHighSurrogate()) {
            --cut;
        }
        --excess;
    }
    // Text from before the cursor alone could not make room (it was set longer than the limit):
    // the end goes instead.
    input.remove(cut, end - cut);
    pos = int(cut);
    while (excess > 0 && !input.isEmpty()) {
        const qsizetype last = input.size() - 1;
        const bool pair =
            input[last].isLowSurrogate() && last > 0 && input[last - 1].isHighSurrogate();
        input.chop(pair ? 2 : 1);
        --excess;
    }
    pos = qMin(pos, int(input.size()));
    return Acceptable;
}

} // namespace tintaro
