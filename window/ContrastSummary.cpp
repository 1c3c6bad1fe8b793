// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "window/ContrastSummary.h"

#include "model/Apca.h"
#include "model/ColorCodes.h"
#include "model/Oklab.h"
#include "window/ColorVisionViews.h"
#include "window/ReadableSuggestions.h"

#include <QCoreApplication>
#include <cstddef>

namespace tintaro {

namespace {

QString ToQString(const std::u16string &text) {
    return QString::fromStdU16String(text);
}

QString ApcaLine(double lc) {
    QString line;
    switch (JudgeApcaContrast(lc)) {
    case ApcaUse::BodyText:
        line = QCoreApplication::translate("ContrastSummary", "APCA Lc %1: suits body text");
        break;
    case ApcaUse::LargerText:
        line =
            QCoreApplication::translate("ContrastSummary", "APCA Lc %1: suits larger content text");
        break;
    case ApcaUse::Headlines:
        line = QCoreApplication::translate("ContrastSummary", "APCA Lc %1: suits headlines");
        break;
    case ApcaUse::OtherText:
        line =
            QCoreApplication::translate("ContrastSummary", "APCA Lc %1: suits other non-body text");
        break;
    case ApcaUse::None:
        line = QCoreApplication::translate("ContrastSummary", "APCA Lc %1: too low for text");
        break;
    }
    return line.arg(ToQString(FormatApcaContrast(lc)));
}

QString SuggestionLine(const std::optional<ReadableColor> &suggestion, bool forText) {
    if (!suggestion) {
        // Only a view can leave no colour at all: in normal vision black or white always reads.
        return forText ? QCoreApplication::translate(
                             "ContrastSummary",
                             "No text colour reaches AA normal text here and in this view")
                       : QCoreApplication::translate(
                             "ContrastSummary",
                             "No background colour reaches AA normal text here and in this view");
    }
    const Rgb c = suggestion->color;
    const QString code = ToQString(FormatColorCode(c.red, c.green, c.blue));
    const QString distance = ToQString(FormatDeltaE(suggestion->deltaE));
    return (forText ? QCoreApplication::translate("ContrastSummary",
                                                  "Nearest readable text colour: #%1 (ΔE_OK %2)")
                    : QCoreApplication::translate(
                          "ContrastSummary", "Nearest readable background colour: #%1 (ΔE_OK %2)"))
        .arg(code, distance);
}

} // namespace

// One template and one pass of arg(): the summary is rebuilt on every step of a bar.
QString ContrastSummary(const PairCheck &check, ColorVision view,
                        const SuggestedColors *suggestions) {
    const ContrastVerdicts &verdicts = check.verdicts;
    const QString passes = QCoreApplication::translate("ContrastSummary", "passes");
    const QString fails = QCoreApplication::translate("ContrastSummary", "fails");

    QString summary =
        QCoreApplication::translate("ContrastSummary", "Contrast %1\n"
                                                       "AA normal text: %2\n"
                                                       "AA large text: %3\n"
                                                       "AAA normal text: %4\n"
                                                       "AAA large text: %5\n"
                                                       "Non-text contrast: %6")
            .arg(ToQString(FormatContrastRatio(check.ratio)),
                 verdicts.aaNormalText ? passes : fails, verdicts.aaLargeText ? passes : fails,
                 verdicts.aaaNormalText ? passes : fails, verdicts.aaaLargeText ? passes : fails,
                 verdicts.nonText ? passes : fails);
    if (!check.reachesGoal) {
        summary += u'\n';
        if (!suggestions) {
            summary += QCoreApplication::translate("ContrastSummary",
                                                   "Nearest readable colours: being worked out");
        } else {
            summary += SuggestionLine(suggestions->text, true);
            summary += u'\n';
            summary += SuggestionLine(suggestions->background, false);
        }
    }

    // APCA beside the verdicts, never in place of them.
    summary += u'\n';
    summary += ApcaLine(check.apca);

    if (view != ColorVision::Normal) {
        const double seen = check.viewRatios[static_cast<std::size_t>(view)];
        summary.prepend(QCoreApplication::translate("ContrastSummary", "Colour vision: %1")
                            .arg(ColorVisionViews::name(view)) +
                        u'\n');
        summary += u'\n';
        summary += QCoreApplication::translate("ContrastSummary", "Contrast in this view: %1")
                       .arg(ToQString(FormatContrastRatio(seen)));
    }
    return summary;
}

} // namespace tintaro
