// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/Srgb.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <random>

namespace tintaro {
namespace {

// The encoding without a power must give what the power gives for every input. Where the two
// could part is next to a threshold between two channel values, so every threshold is walked
// ulp by ulp; random values and the ends cover the rest.
TEST(SrgbFromLinear, AgreesWithThePowerEverywhere) {
    for (int k = 1; k < 256; ++k) {
        const double s = (k - 0.5) / 255;
        double l = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        for (int step = 0; step < 400; ++step) {
            l = std::nextafter(l, 0.0);
        }
        for (int step = 0; step < 800; ++step, l = std::nextafter(l, 1.0)) {
            ASSERT_EQ(SrgbFromLinear(l), SrgbFromLinearWithPower(l)) << std::setprecision(17) << l;
        }
    }
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> any(-0.1, 1.1);
    for (int i = 0; i < 200000; ++i) {
        const double l = any(random);
        ASSERT_EQ(SrgbFromLinear(l), SrgbFromLinearWithPower(l)) << std::setprecision(17) << l;
    }
    for (const double l :
         {0.0, -0.0, 1.0, std::nextafter(1.0, 0.0), std::nextafter(0.0, 1.0), -1.0, 2.0,
          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(SrgbFromLinear(l), SrgbFromLinearWithPower(l)) << l;
    }
    EXPECT_EQ(SrgbFromLinear(0.0), 0);
    EXPECT_EQ(SrgbFromLinear(1.0), 255);
    EXPECT_EQ(SrgbFromLinear(LinearFromSrgb(118)), 118);
}

} // namespace
} // namespace tintaro
