// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT

#include "model/Contrast.h"
#include "model/tests/ModelTestText.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <string>

namespace tintaro {
namespace {

struct PairCase {
    unsigned text, background;
    const char *shown;
    bool aaNormal, aaLarge, aaaNormal, aaaLarge;
};

// Grey and primary pairs whose ratios the WCAG understanding documents and the common checkers
// publish, and, for each threshold, the two pairs of 8-bit colours that come closest to it from
// either side (found by a search over all colours; they miss or reach it by less than 1e-12).
TEST(ContrastRatio, MatchesPublishedPairsAndSplitsAtEachThreshold) {
    const PairCase cases[] = {
        {0x000000, 0xFFFFFF, "21.00:1", true, true, true, true},
        {0xFFFFFF, 0xFFFFFF, "1.00:1", false, false, false, false},
        {0xFF0000, 0xFFFFFF, "3.99:1", false, true, false, false},
        {0x777777, 0xFFFFFF, "4.47:1", false, true, false, false},
        {0x767676, 0xFFFFFF, "4.54:1", true, true, false, true},
        {0x959595, 0xFFFFFF, "2.99:1", false, false, false, false},
        {0x949494, 0xFFFFFF, "3.03:1", false, true, false, false},
        {0x5A5A5A, 0xFFFFFF, "6.89:1", true, true, false, true},
        {0x595959, 0xFFFFFF, "7.00:1", true, true, true, true},
        {0x0000FF, 0xFFFFFF, "8.59:1", true, true, true, true},
        {0x008000, 0xFFFFFF, "5.13:1", true, true, false, true},
        {0xFFFF00, 0xFFFFFF, "1.07:1", false, false, false, false},
        {0x89BB09, 0x8212DB, "2.99:1", false, false, false, false},
        {0x32F120, 0xBF39C2, "3.00:1", false, true, false, false},
        {0x898CB8, 0x3E2217, "4.49:1", false, true, false, false},
        {0xBE64DB, 0x480B1D, "4.50:1", true, true, false, true},
        {0x63D2AD, 0x013740, "6.99:1", true, true, false, true},
        {0x47EF91, 0x184646, "7.00:1", true, true, true, true},
    };
    for (const PairCase &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.text << " on " << c.background);
        const double ratio = ContrastRatio(Hex(c.text), Hex(c.background));
        EXPECT_DOUBLE_EQ(ratio, ContrastRatio(Hex(c.background), Hex(c.text)));
        EXPECT_EQ(Narrow(FormatContrastRatio(ratio)), c.shown);
        const ContrastVerdicts v = JudgeContrast(ratio);
        EXPECT_EQ(v.aaNormalText, c.aaNormal);
        EXPECT_EQ(v.aaLargeText, c.aaLarge);
        EXPECT_EQ(v.aaaNormalText, c.aaaNormal);
        EXPECT_EQ(v.aaaLargeText, c.aaaLarge);
        // Components and graphics need 3:1, as large text does.
        EXPECT_EQ(v.nonText, c.aaLarge);
        EXPECT_EQ(ReachesContrastLevel(ratio, ContrastLevel::NonText), c.aaLarge);
        EXPECT_EQ(ReachesContrastLevel(ratio, ContrastLevel::Aa), c.aaNormal);
        EXPECT_EQ(ReachesContrastLevel(ratio, ContrastLevel::Aaa), c.aaaNormal);
    }
    EXPECT_DOUBLE_EQ(RelativeLuminance(Hex(0xFFFFFF)), 1.0);
    EXPECT_EQ(RelativeLuminance(Hex(0x000000)), 0.0);
}

// A ratio that is a whole number of hundredths shows as that figure even where multiplying by 100
// rounds below it; anything below a threshold never shows as reaching it.
TEST(FormatContrastRatio, CutsToHundredthsWithoutRoundingUpOrDown) {
    const std::pair<double, const char *> cases[] = {
        {4.5, "4.50:1"},
        {std::nextafter(4.5, 0.0), "4.49:1"},
        {4.47, "4.47:1"},
        {4.479999, "4.47:1"},
        // 4.52 * 100 rounds to 451.99999999999994, and the double just below 6.98 times 100
        // rounds up to 698.
        {4.52, "4.52:1"},
        {std::nextafter(6.98, 0.0), "6.97:1"},
        {3.0, "3.00:1"},
        {std::nextafter(3.0, 0.0), "2.99:1"},
        {std::nextafter(7.0, 0.0), "6.99:1"},
        {1.0, "1.00:1"},
        {20.999, "20.99:1"},
        {21.0, "21.00:1"},
    };
    for (const auto &[ratio, shown] : cases) {
        EXPECT_EQ(Narrow(FormatContrastRatio(ratio)), shown) << ratio;
    }
}

// Each level is reached exactly at its threshold and missed by the nearest ratio below it, and no
// other level moves there. Verdicts are in the order AA normal, AA large, AAA normal, AAA large.
TEST(JudgeContrast, EachLevelTurnsAtItsOwnThresholdOnly) {
    using Verdicts = std::array<bool, 4>;
    const struct {
        double threshold;
        Verdicts justBelow, at;
    } cases[] = {
        {3.0, {false, false, false, false}, {false, true, false, false}},
        {4.5, {false, true, false, false}, {true, true, false, true}},
        {7.0, {true, true, false, true}, {true, true, true, true}},
    };
    for (const auto &c : cases) {
        for (const auto &[ratio, expected] :
             {std::pair{std::nextafter(c.threshold, 0.0), c.justBelow}, {c.threshold, c.at}}) {
            const ContrastVerdicts v = JudgeContrast(ratio);
            EXPECT_EQ((Verdicts{v.aaNormalText, v.aaLargeText, v.aaaNormalText, v.aaaLargeText}),
                      expected)
                << std::setprecision(17) << ratio;
        }
    }
}

// A ratio runs from 1 to 21; anything else is a caller's mistake and must not show as a figure
// (a clamp would pass 50 off as "21.00:1").
TEST(FormatContrastRatio, GivesNoFigureForWhatNoRatioCanBe) {
    for (const double wrong : {0.0, std::nextafter(1.0, 0.0), std::nextafter(21.0, 22.0), 100.0,
                               -1.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), 1e300}) {
        EXPECT_EQ(Narrow(FormatContrastRatio(wrong)), "") << wrong;
    }
}

} // namespace
} // namespace tintaro
