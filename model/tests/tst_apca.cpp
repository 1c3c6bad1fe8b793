// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/Apca.h"
#include "model/tests/ModelTestText.h"

#include <gtest/gtest.h>
#include <string>

namespace tintaro {
namespace {

// The first ten pairs are the ones APCA-W3 publishes with its code (#888 on #fff is Lc
// 63.056469930209424, and so on); each polarity of a pair differs. The greys beside white are the
// two nearest each level of the guidance, one on each side of it, in both polarities.
TEST(ApcaContrast, MatchesPublishedPairsAndNamesTheUseEachLevelSuits) {
    const struct {
        unsigned text, background;
        double lc;
        const char *shown;
        ApcaUse use;
    } cases[] = {
        {0x000000, 0xFFFFFF, 106.04067321268862, "106.0", ApcaUse::BodyText},
        {0xFFFFFF, 0x000000, -107.88473318309848, "-107.9", ApcaUse::BodyText},
        {0x888888, 0xFFFFFF, 63.056469930209424, "63.1", ApcaUse::LargerText},
        {0xFFFFFF, 0x888888, -68.54146436644962, "-68.5", ApcaUse::LargerText},
        {0x000000, 0xAAAAAA, 58.146262578561334, "58.1", ApcaUse::Headlines},
        {0xAAAAAA, 0x000000, -56.24113336839742, "-56.2", ApcaUse::Headlines},
        {0x112233, 0xDDEEFF, 91.66830811481631, "91.7", ApcaUse::BodyText},
        {0xDDEEFF, 0x112233, -93.06770049484275, "-93.1", ApcaUse::BodyText},
        {0x112233, 0x444444, 8.32326136957393, "8.3", ApcaUse::None},
        {0x444444, 0x112233, -7.526878460278154, "-7.5", ApcaUse::None},
        {0xFF0000, 0xFFFFFF, 64.12621538179167, "64.1", ApcaUse::LargerText},
        {0x0000FF, 0xFFFFFF, 85.82083364925681, "85.8", ApcaUse::BodyText},
        {0xFFFF00, 0x000000, -102.71102114125021, "-102.7", ApcaUse::BodyText},
        {0x008000, 0xFFFFFF, 74.6200968389385, "74.6", ApcaUse::LargerText},
        {0x6E6E6E, 0xFFFFFF, 75.210, "75.2", ApcaUse::BodyText},
        {0x6F6F6F, 0xFFFFFF, 74.761, "74.8", ApcaUse::LargerText},
        {0xFFFFFF, 0x7A7A7A, -75.207, "-75.2", ApcaUse::BodyText},
        {0xFFFFFF, 0x7B7B7B, -74.744, "-74.7", ApcaUse::LargerText},
        {0x8E8E8E, 0xFFFFFF, 60.121, "60.1", ApcaUse::LargerText},
        {0x8F8F8F, 0xFFFFFF, 59.628, "59.6", ApcaUse::Headlines},
        {0xFFFFFF, 0x989898, -60.440, "-60.4", ApcaUse::LargerText},
        {0xFFFFFF, 0x999999, -59.917, "-59.9", ApcaUse::Headlines},
        {0xABABAB, 0xFFFFFF, 45.307, "45.3", ApcaUse::Headlines},
        {0xACACAC, 0xFFFFFF, 44.779, "44.8", ApcaUse::OtherText},
        {0xFFFFFF, 0xB4B4B4, -45.089, "-45.1", ApcaUse::Headlines},
        {0xFFFFFF, 0xB5B5B5, -44.515, "-44.5", ApcaUse::OtherText},
        {0xC7C7C7, 0xFFFFFF, 30.094, "30.1", ApcaUse::OtherText},
        {0xC8C8C8, 0xFFFFFF, 29.535, "29.5", ApcaUse::None},
        {0xFFFFFF, 0xCDCDCD, -30.197, "-30.2", ApcaUse::OtherText},
        {0xFFFFFF, 0xCECECE, -29.579, "-29.6", ApcaUse::None},
        // Too close to tell apart: short of the low clip, and within the least luminance
        // difference.
        {0xFFFFFE, 0xFFFFFF, 0, "0.0", ApcaUse::None},
        {0xFFFFFF, 0xFFFFFF, 0, "0.0", ApcaUse::None},
        {0x000000, 0x000000, 0, "0.0", ApcaUse::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.text << " on " << c.background);
        const double lc = ApcaContrast(Hex(c.text), Hex(c.background));
        EXPECT_NEAR(lc, c.lc, 5e-4);
        EXPECT_EQ(Narrow(FormatApcaContrast(lc)), c.shown);
        EXPECT_EQ(JudgeApcaContrast(lc), c.use);
    }
}

// The use is judged on the figure as shown, so the words beside it always agree with it; and no
// figure shows as "-0.0".
TEST(FormatApcaContrast, RoundsToTenthsAndTheUseFollowsTheShownFigure) {
    const struct {
        double lc;
        const char *shown;
        ApcaUse use;
    } cases[] = {
        {74.95, "75.0", ApcaUse::BodyText},     {74.94, "74.9", ApcaUse::LargerText},
        {-74.95, "-75.0", ApcaUse::BodyText},   {59.96, "60.0", ApcaUse::LargerText},
        {44.949, "44.9", ApcaUse::OtherText},   {29.95, "30.0", ApcaUse::OtherText},
        {-0.04, "0.0", ApcaUse::None},          {0.0, "0.0", ApcaUse::None},
        {-107.88, "-107.9", ApcaUse::BodyText}, {5.0, "5.0", ApcaUse::None},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Narrow(FormatApcaContrast(c.lc)), c.shown) << c.lc;
        EXPECT_EQ(JudgeApcaContrast(c.lc), c.use) << c.lc;
    }
}

} // namespace
} // namespace tintaro
