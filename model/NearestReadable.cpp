// SPDX-FileCopyrightText: 2026 The Tintaro developers
// SPDX-License-Identifier: MIT
#include "model/NearestReadable.h"

#include "model/Oklab.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <tuple>
#include <utility>

namespace tintaro {

namespace {

int Code(Rgb c) {
    return c.red << 16 | c.green << 8 | c.blue;
}

// The bounds are formed with the same operations as the values they bound, so they hold to the
// last bit already; this slack only guards against a library function (cbrt, pow) that is not
// perfectly monotone. It is far below any difference between two colours that could matter.
constexpr double Slack = 1e-9;

class BoxSearch {
public:
    explicit BoxSearch(Rgb original, Rgb other, const ReadableGoal &goal);

    std::optional<ReadableColor> run();

private:
    struct View {
        ColorVision vision;
        Rgb otherSeen;
        double otherLuminance;
    };

    bool mayReach(const View &view, const RgbBox &box) const;
    bool mayKeepHue(const OklabRange &range) const;
    double lowerBound(const OklabRange &range) const;
    void tryColor(Rgb color);
    void descend(int red, int green, int blue, int size);

    Oklab originalLab_;
    ContrastLevel level_;
    std::array<View, ColorVisionCount> views_{};
    std::size_t viewCount_ = 0;
    bool keepHue_;
    bool greyOriginal_ = false;
    // The colours within 1° of the original's hue lie where both of these linear functions of a
    // and b are at most 0.
    std::array<double, 2> wedgeLeft_{};
    std::array<double, 2> wedgeRight_{};

    bool found_ = false;
    Rgb best_;
    double bestDistance_ = std::numeric_limits<double>::infinity();
};

BoxSearch::BoxSearch(Rgb original, Rgb other, const ReadableGoal &goal)
    : originalLab_(OklabFromRgb(original))
    , level_(goal.level)
    , keepHue_(goal.keepHue) {
    views_[viewCount_++] = {ColorVision::Normal, other, RelativeLuminance(other)};
    for (int v = 1; v < ColorVisionCount; ++v) {
        if (goal.views[static_cast<std::size_t>(v)]) {
            const auto vision = static_cast<ColorVision>(v);
            const Rgb seen = SimulateColorVision(vision, other);
            views_[viewCount_++] = {vision, seen, RelativeLuminance(seen)};
        }
    }
    greyOriginal_ = OklchChroma(originalLab_) < GreyChroma;
    const double hue = std::atan2(originalLab_.b, originalLab_.a);
    const double c = std::cos(hue), s = std::sin(hue);
    const double t = std::tan(std::numbers::pi / 180);
    // across - t·along and -across - t·along, with along = a·c + b·s and across = b·c - a·s.
    wedgeLeft_ = {-s - t * c, c - t * s};
    wedgeRight_ = {s - t * c, -c - t * s};
}

// The ratio is largest at one of the two extreme luminances, as it grows with the distance from
// the other colour's luminance; both are monotone in every channel of what the view shows.
bool BoxSearch::mayReach(const View &view, const RgbBox &box) const {
    const RgbBox seen = SimulateColorVisionBox(view.vision, box);
    return ReachesContrastLevel(
               LuminanceContrastRatio(RelativeLuminance(seen.low), view.otherLuminance), level_) ||
           ReachesContrastLevel(
               LuminanceContrastRatio(RelativeLuminance(seen.high), view.otherLuminance), level_);
}

bool BoxSearch::mayKeepHue(const OklabRange &range) const {
    const auto apart = [](double value, double low, double high) {
        return value < low ? low - value : value > high ? value - high : 0.0;
    };
    if (greyOriginal_) {
        const double da = apart(0, range.low.a, range.high.a);
        const double db = apart(0, range.low.b, range.high.b);
        return std::sqrt(da * da + db * db) < GreyChroma + Slack;
    }
    const double fa = std::max(std::abs(range.low.a), std::abs(range.high.a));
    const double fb = std::max(std::abs(range.low.b), std::abs(range.high.b));
    if (std::sqrt(fa * fa + fb * fb) < GreyChroma - Slack) {
        return false;
    }
    for (const auto &w : {wedgeLeft_, wedgeRight_}) {
        if (LeastOverBox(range, {0, w[0], w[1]}) > Slack) {
            return false;
        }
    }
    return true;
}

double BoxSearch::lowerBound(const OklabRange &range) const {
    // Signed, pointing from the original to the nearest point of the ranges.
    const auto toward = [](double value, double low, double high) {
        return value < low ? low - value : value > high ? high - value : 0.0;
    };
    const double dl = toward(originalLab_.lightness, range.low.lightness, range.high.lightness);
    const double da = toward(originalLab_.a, range.low.a, range.high.a);
    const double db = toward(originalLab_.b, range.low.b, range.high.b);
    const double apart = std::sqrt(dl * dl + da * da + db * db);
    if (apart == 0) {
        return -Slack;
    }
    // No colour is nearer than its distance along any one direction; along the direction to the
    // ranges' nearest point, the least over the cone responses is often farther than the ranges
    // themselves, which need not be reached together.
    const std::array<double, 3> u = {dl / apart, da / apart, db / apart};
    const double along = LeastOverBox(range, u) - (u[0] * originalLab_.lightness +
                                                   u[1] * originalLab_.a + u[2] * originalLab_.b);
    return std::max(apart, along) - Slack;
}

// The goal exactly as ReachesGoal and KeepsHue judge it, cheapest test first.
void BoxSearch::tryColor(Rgb color) {
    if (!ReachesContrastLevel(ContrastRatio(color, views_[0].otherSeen), level_)) {
        return;
    }
    const Oklab lab = OklabFromRgb(color);
    const double distance = DeltaEOk(lab, originalLab_);
    if (distance > bestDistance_ || (distance == bestDistance_ && Code(color) > Code(best_))) {
        return;
    }
    for (std::size_t i = 1; i < viewCount_; ++i) {
        const View &view = views_[i];
        if (!ReachesContrastLevel(
                ContrastRatio(SimulateColorVision(view.vision, color), view.otherSeen), level_)) {
            return;
        }
    }
    if (keepHue_ && !KeepsHue(originalLab_, lab)) {
        return;
    }
    found_ = true;
    best_ = color;
    bestDistance_ = distance;
}

void BoxSearch::descend(int red, int green, int blue, int size) {
    const int half = size / 2;
    struct Child {
        double bound;
        int red, green, blue;
    };
    std::array<Child, 8> children{};
    std::size_t count = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const int r = red + (corner & 4 ? half : 0);
        const int g = green + (corner & 2 ? half : 0);
        const int b = blue + (corner & 1 ? half : 0);
        if (half == 1) {
            tryColor({r, g, b});
            continue;
        }
        // Normal vision first: it is the cheapest test and rules out the most.
        const RgbBox box = {{r, g, b}, {r + half - 1, g + half - 1, b + half - 1}};
        if (!mayReach(views_[0], box)) {
            continue;
        }
        const OklabRange range = OklabFromRgbBox(box);
        const double bound = lowerBound(range);
        if (bound > bestDistance_ || (keepHue_ && !mayKeepHue(range))) {
            continue;
        }
        bool reachable = true;
        for (std::size_t i = 1; i < viewCount_ && reachable; ++i) {
            reachable = mayReach(views_[i], box);
        }
        if (!reachable) {
            continue;
        }
        children[count++] = {bound, r, g, b};
    }
    // Nearest first, so that a close colour is found early and bounds the rest.
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = i; j > 0 && children[j].bound < children[j - 1].bound; --j) {
            std::swap(children[j], children[j - 1]);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Child &child = children[i];
        // The best so far may have come closer since the child was bounded.
        if (child.bound > bestDistance_) {
            break;
        }
        descend(child.red, child.green, child.blue, half);
    }
}

std::optional<ReadableColor> BoxSearch::run() {
    descend(0, 0, 0, 256);
    if (!found_) {
        return std::nullopt;
    }
    return ReadableColor{best_, bestDistance_};
}

} // namespace

bool ReachesGoal(Rgb a, Rgb b, const ReadableGoal &goal) {
    if (!ReachesContrastLevel(ContrastRatio(a, b), goal.level)) {
        return false;
    }
    for (int v = 1; v < ColorVisionCount; ++v) {
        const auto vision = static_cast<ColorVision>(v);
        if (goal.views[static_cast<std::size_t>(v)] &&
            !ReachesContrastLevel(
                ContrastRatio(SimulateColorVision(vision, a), SimulateColorVision(vision, b)),
                goal.level)) {
            return false;
        }
    }
    return true;
}

std::optional<ReadableColor> NearestReadableColor(Rgb original, Rgb other,
                                                  const ReadableGoal &goal) {
    if (ReachesGoal(original, other, goal)) {
        return ReadableColor{original, 0};
    }
    return BoxSearch(original, other, goal).run();
}

ReadableColors NearestReadableColorsExhaustive(Rgb text, Rgb background, const ReadableGoal &goal) {
    // One search for each way: the colour that moves, the colour it is read against.
    struct Way {
        Oklab from;
        Rgb other;
        double otherLuminance;
        std::array<Rgb, ColorVisionCount> otherSeen;
        std::optional<ReadableColor> best;
    };
    std::array<Way, 2> ways{};
    for (auto [way, original, other] :
         {std::tuple{&ways[0], text, background}, std::tuple{&ways[1], background, text}}) {
        way->from = OklabFromRgb(original);
        way->other = other;
        // ContrastRatio(color, other) with the other colour's luminance worked out once.
        way->otherLuminance = RelativeLuminance(other);
        for (int v = 0; v < ColorVisionCount; ++v) {
            way->otherSeen[static_cast<std::size_t>(v)] =
                SimulateColorVision(static_cast<ColorVision>(v), other);
        }
    }
    for (int code = 0; code < 1 << 24; ++code) {
        const Rgb color = {code >> 16, code >> 8 & 0xFF, code & 0xFF};
        const double luminance = RelativeLuminance(color);
        std::optional<Oklab> lab;
        for (Way &way : ways) {
            if (!ReachesContrastLevel(LuminanceContrastRatio(luminance, way.otherLuminance),
                                      goal.level)) {
                continue;
            }
            if (!lab) {
                lab = OklabFromRgb(color);
            }
            const double distance = DeltaEOk(*lab, way.from);
            // Codes rise, so a tie keeps the smaller one, found first. The costlier tests only
            // for a colour that would be the best so far.
            if (way.best && !(distance < way.best->deltaE)) {
                continue;
            }
            bool reaches = true;
            for (int v = 1; v < ColorVisionCount && reaches; ++v) {
                const auto i = static_cast<std::size_t>(v);
                reaches = !goal.views[i] ||
                          ReachesContrastLevel(
                              ContrastRatio(SimulateColorVision(static_cast<ColorVision>(v), color),
                                            way.otherSeen[i]),
                              goal.level);
            }
            if (reaches && (!goal.keepHue || KeepsHue(way.from, *lab))) {
                way.best = ReadableColor{color, distance};
            }
        }
    }
    return {ways[0].best, ways[1].best};
}

} // namespace tintaro
