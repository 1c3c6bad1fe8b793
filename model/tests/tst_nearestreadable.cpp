// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/NearestReadable.h"
#include "model/Oklab.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace tintaro {
namespace {

Rgb Hex(unsigned value) {
    return {static_cast<int>(value >> 16 & 0xFF), static_cast<int>(value >> 8 & 0xFF),
            static_cast<int>(value & 0xFF)};
}

std::string Code(Rgb c) {
    std::ostringstream out;
    out << std::hex << std::setfill('0') << std::setw(6) << (c.red << 16 | c.green << 8 | c.blue);
    return out.str();
}

// Published OKLab coordinates of the sRGB primaries and white (Ottosson's reference code gives the
// same to the digits shown).
TEST(Oklab, MatchesThePublishedCoordinates) {
    const struct {
        unsigned color;
        double lightness, a, b;
    } cases[] = {
        {0xFF0000, 0.627955, 0.224863, 0.125846},
        {0x00FF00, 0.866440, -0.233888, 0.179498},
        {0x0000FF, 0.452014, -0.032457, -0.311528},
        {0xFFFFFF, 1.0, 0.0, 0.0},
        {0x000000, 0.0, 0.0, 0.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Code(Hex(c.color)));
        const Oklab lab = OklabFromRgb(Hex(c.color));
        EXPECT_NEAR(lab.lightness, c.lightness, 1e-6);
        EXPECT_NEAR(lab.a, c.a, 1e-6);
        EXPECT_NEAR(lab.b, c.b, 1e-6);
    }
    EXPECT_NEAR(DeltaEOk(OklabFromRgb(Hex(0)), OklabFromRgb(Hex(0xFFFFFF))), 1.0, 1e-6);
}

// A search may drop a box only if no colour in it can do better, so the box's OKLab range has to
// hold every colour of the box, and a box of one colour must give that colour exactly.
TEST(Oklab, BoxRangeHoldsEveryColourOfTheBox) {
    std::mt19937 random(5);
    const auto channel = [&random] {
        return static_cast<int>(random() % 256);
    };
    for (int i = 0; i < 2000; ++i) {
        const Rgb x = {channel(), channel(), channel()};
        const Rgb y = {channel(), channel(), channel()};
        const RgbBox box = {
            {std::min(x.red, y.red), std::min(x.green, y.green), std::min(x.blue, y.blue)},
            {std::max(x.red, y.red), std::max(x.green, y.green), std::max(x.blue, y.blue)}};
        const OklabRange range = OklabFromRgbBox(box);
        for (const Rgb c :
             {box.low, box.high, Rgb{box.low.red, box.high.green, box.low.blue},
              Rgb{(x.red + y.red) / 2, (x.green + y.green) / 2, (x.blue + y.blue) / 2}}) {
            const Oklab lab = OklabFromRgb(c);
            ASSERT_LE(range.low.lightness, lab.lightness) << Code(c);
            ASSERT_GE(range.high.lightness, lab.lightness) << Code(c);
            ASSERT_LE(range.low.a, lab.a) << Code(c);
            ASSERT_GE(range.high.a, lab.a) << Code(c);
            ASSERT_LE(range.low.b, lab.b) << Code(c);
            ASSERT_GE(range.high.b, lab.b) << Code(c);
        }
        const OklabRange one = OklabFromRgbBox({x, x});
        const Oklab lab = OklabFromRgb(x);
        ASSERT_EQ(one.low.lightness, lab.lightness);
        ASSERT_EQ(one.high.a, lab.a);
        ASSERT_EQ(one.low.b, lab.b);
    }
}

// Scaling linear light keeps the OKLab hue, so the darker reds keep red's until they read as grey;
// greys keep greys.
TEST(Oklab, KeepsHueWithinOneDegreeOrAmongGreys) {
    const struct {
        unsigned original, candidate;
        bool keeps;
    } cases[] = {
        {0xFF0000, 0x800000, true},  {0xFF0000, 0x400000, true},  {0xFF0000, 0x010000, false},
        {0xFF0000, 0xFF3000, false}, {0xFF0000, 0x808080, false}, {0x808080, 0x000000, true},
        {0x808080, 0x8A8580, true},  {0x808080, 0x800000, false}, {0x3366CC, 0x3366CC, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(KeepsHue(OklabFromRgb(Hex(c.original)), OklabFromRgb(Hex(c.candidate))), c.keeps)
            << Code(Hex(c.original)) << " to " << Code(Hex(c.candidate));
    }
    // Hues either side of 0° are near each other: 359.54° and 0.46°, then 359.43° and 0.57°.
    EXPECT_TRUE(KeepsHue({0.5, 0.1, -0.0008}, {0.5, 0.1, 0.0008}));
    EXPECT_FALSE(KeepsHue({0.5, 0.1, -0.001}, {0.5, 0.1, 0.001}));
}

struct SearchCase {
    std::string name;
    Rgb text, background;
    ReadableGoal goal;
};

void PrintTo(const SearchCase &c, std::ostream *out) {
    *out << c.name << " " << Code(c.text) << " on " << Code(c.background);
}

ReadableGoal Goal(ContrastLevel level, std::vector<ColorVision> views = {}, bool keepHue = false) {
    ReadableGoal goal;
    goal.level = level;
    for (const ColorVision v : views) {
        goal.views[static_cast<std::size_t>(v)] = true;
    }
    goal.keepHue = keepHue;
    return goal;
}

class NearestReadableColorTest : public testing::TestWithParam<SearchCase> {};

// Both ways, the text against the background and the background against the text, the search
// gives exactly what trying all 2^24 colours gives: the same colour, the same ΔE_OK, or none.
TEST_P(NearestReadableColorTest, MatchesTheExhaustiveSearch) {
    const SearchCase &c = GetParam();
    const ReadableColors expected = NearestReadableColorsExhaustive(c.text, c.background, c.goal);
    for (const auto &[original, other, wanted] :
         {std::tuple{c.text, c.background, expected.text},
          std::tuple{c.background, c.text, expected.background}}) {
        SCOPED_TRACE(Code(original) + " against " + Code(other));
        const auto found = NearestReadableColor(original, other, c.goal);
        ASSERT_EQ(found.has_value(), wanted.has_value());
        if (!found) {
            continue;
        }
        EXPECT_EQ(Code(found->color), Code(wanted->color));
        EXPECT_EQ(found->deltaE, wanted->deltaE);
        EXPECT_TRUE(ReachesGoal(found->color, other, c.goal));
        EXPECT_EQ(found->deltaE == 0, ReachesGoal(original, other, c.goal));
    }
}

// Near misses drawn with a fixed seed: pairs that fail AA normal text.
std::vector<SearchCase> SeededNearMisses() {
    std::mt19937 random(23);
    const auto channel = [&random] {
        return static_cast<int>(random() % 256);
    };
    std::vector<SearchCase> cases;
    while (cases.size() < 8) {
        const Rgb text = {channel(), channel(), channel()};
        const Rgb background = {channel(), channel(), channel()};
        const double ratio = ContrastRatio(text, background);
        if (ratio < 4.5 && ratio >= 2.5) {
            cases.push_back({"seeded" + std::to_string(cases.size()), text, background,
                             Goal(ContrastLevel::Aa)});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SeededPairs, NearestReadableColorTest,
                         testing::ValuesIn(SeededNearMisses()),
                         [](const auto &info) { return info.param.name; });

// Both kinds of no answer, an answer at once, and every level and view.
INSTANTIATE_TEST_SUITE_P(
    Edges, NearestReadableColorTest,
    testing::Values(
        SearchCase{"BlackOnWhiteAlreadyPasses", Hex(0x000000), Hex(0xFFFFFF),
                   Goal(ContrastLevel::Aaa, {ColorVision::Achromatopsia})},
        // Mid greys: each needs to move almost to black or white, and both ways are open.
        SearchCase{"MidGreysBothWays", Hex(0x777777), Hex(0x767676), Goal(ContrastLevel::Aa)},
        // Against mid grey no colour reaches 7:1.
        SearchCase{"NothingReachesAaaOnMidGrey", Hex(0x777777), Hex(0x808080),
                   Goal(ContrastLevel::Aaa)},
        // Reachable in normal vision, but not in the protanopia view as well.
        SearchCase{"NothingHoldsInProtanopia", Hex(0xB3362A), Hex(0x5C07F1),
                   Goal(ContrastLevel::Aaa, {ColorVision::Protanopia})},
        SearchCase{
            "EveryViewAtAaLarge", Hex(0x3A7BD5), Hex(0xE0562B),
            Goal(ContrastLevel::AaLarge, {ColorVision::Protanopia, ColorVision::Deuteranopia,
                                          ColorVision::Tritanopia, ColorVision::Achromatopsia})},
        SearchCase{"TritanopiaNonText", Hex(0x2E8B57), Hex(0x6A5ACD),
                   Goal(ContrastLevel::NonText, {ColorVision::Tritanopia})},
        SearchCase{"SameHue", Hex(0xD2691E), Hex(0x8B4513), Goal(ContrastLevel::Aa, {}, true)},
        SearchCase{"SameHueGreyText", Hex(0x8A8A8A), Hex(0x4682B4),
                   Goal(ContrastLevel::AaaLarge, {ColorVision::Deuteranopia}, true)}),
    [](const auto &info) { return info.param.name; });

// What the edges above stand for, so that the yardstick is held to it too.
TEST(NearestReadableColor, EdgesGiveTheAnswersTheyStandFor) {
    const Rgb black = Hex(0), white = Hex(0xFFFFFF);
    const auto same = NearestReadableColor(black, white, Goal(ContrastLevel::Aaa));
    ASSERT_TRUE(same);
    EXPECT_EQ(same->color, black);
    EXPECT_EQ(same->deltaE, 0);
    EXPECT_FALSE(NearestReadableColor(Hex(0x777777), Hex(0x808080), Goal(ContrastLevel::Aaa)));
    EXPECT_TRUE(NearestReadableColor(Hex(0xB3362A), Hex(0x5C07F1), Goal(ContrastLevel::Aaa)));
    EXPECT_FALSE(NearestReadableColor(Hex(0xB3362A), Hex(0x5C07F1),
                                      Goal(ContrastLevel::Aaa, {ColorVision::Protanopia})));
    for (const auto &[original, other] :
         {std::pair{Hex(0x777777), Hex(0x767676)}, {Hex(0x767676), Hex(0x777777)}}) {
        const auto found = NearestReadableColor(original, other, Goal(ContrastLevel::Aa));
        ASSERT_TRUE(found);
        EXPECT_GT(found->deltaE, 0.3);
    }
}

} // namespace
} // namespace tintaro
