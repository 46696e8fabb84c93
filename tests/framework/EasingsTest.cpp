/*
 * Pins the numeric behaviour of the easing curves, each called as curve(start, end, v). One table,
 * kAll, ties enumerator, function and name together, and the tests that cover the whole set loop
 * over it. These check numbering, lookup, end values and scaling to other ranges; the rest check
 * symmetry, hand-computed points, overshoot and continuity for chosen curves. Most comparisons
 * allow a small float error, while lookup and the elastic ends are compared exactly.
 */
#include "framework/Easings.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Utils::Easings;
using Ease = Easings::Ease;
using Curve = float (*)(float, float, float);

constexpr float kTolerance = 1e-6f;
// 2 to the power -10, what an exponential curve of the form 2^(10(v - 1)) gives at v = 0.
constexpr float kOneIn1024 = 0.0009765625f;
// Half of 1/1024, because each half of the in-out curve is scaled to half the height.
constexpr float kOneIn2048 = 0.00048828125f;

struct Named {
    Ease ease;
    Curve curve;
    const char* name;
};

// Builds all three fields from one token, so an entry cannot pair an enumerator with another
// curve's function or name.
#define CURVE(member)                                                                                        \
    Named {                                                                                                  \
        Ease::member, &Easings::member, #member                                                              \
    }
// The order matters: an entry's index is the number its enumerator is expected to have. Seven
// families of three fill 0 to 20, which puts Linear at 21 and EaseInOutElastic at 31. Add new
// curves at the end, in step with the enumeration.
const std::vector<Named> kAll = {
    CURVE(EaseInQuad),     CURVE(EaseOutQuad),     CURVE(EaseInOutQuad),  CURVE(EaseInCubic),
    CURVE(EaseOutCubic),   CURVE(EaseInOutCubic),  CURVE(EaseInQuart),    CURVE(EaseOutQuart),
    CURVE(EaseInOutQuart), CURVE(EaseInQuint),     CURVE(EaseOutQuint),   CURVE(EaseInOutQuint),
    CURVE(EaseInSine),     CURVE(EaseOutSine),     CURVE(EaseInOutSine),  CURVE(EaseInExpo),
    CURVE(EaseOutExpo),    CURVE(EaseInOutExpo),   CURVE(EaseInCirc),     CURVE(EaseOutCirc),
    CURVE(EaseInOutCirc),  CURVE(Linear),          CURVE(Spring),         CURVE(EaseInBounce),
    CURVE(EaseOutBounce),  CURVE(EaseInOutBounce), CURVE(EaseInBack),     CURVE(EaseOutBack),
    CURVE(EaseInOutBack),  CURVE(EaseInElastic),   CURVE(EaseOutElastic), CURVE(EaseInOutElastic),
};
#undef CURVE

// Tweens and saved configuration refer to curves by number.
TEST(EasingsTest, EnumerationIsNumberedInDeclarationOrderWithLinearAt21) {
    ASSERT_EQ(kAll.size(), 32u);
    for (std::size_t i = 0; i < kAll.size(); ++i) {
        EXPECT_EQ(static_cast<int>(kAll[i].ease), static_cast<int>(i)) << kAll[i].name;
    }
    // Stated apart from the table, since moving Linear in both the enumeration and kAll would
    // still satisfy the loop.
    EXPECT_EQ(static_cast<int>(Ease::Linear), 21);
}

TEST(EasingsTest, GetEasingFunctionHandsOutTheCurveOfTheSameName) {
    for (const Named& n : kAll) {
        const Easings::Function f = Easings::GetEasingFunction(n.ease);
        ASSERT_TRUE(f) << n.name;
        // Two of the inputs lie outside [0, 1], so the lookup must also agree where curves clamp,
        // extrapolate or have no real value.
        for (float v : {-0.4f, 0.13f, 0.3f, 0.61f, 0.8f, 1.25f}) {
            const float expected = n.curve(-2.0f, 3.0f, v);
            // NaN never compares equal, not even to itself, so it needs its own check. The
            // circular curves can produce it: at v = 1.25 the in curve takes the square root of 1
            // - 1.5625.
            if (std::isnan(expected)) {
                EXPECT_TRUE(std::isnan(f(-2.0f, 3.0f, v))) << n.name << " at " << v;
            } else {
                EXPECT_EQ(f(-2.0f, 3.0f, v), expected) << n.name << " at " << v;
            }
        }
    }
}

TEST(EasingsTest, NumbersOutsideTheEnumerationGiveNoFunction) {
    EXPECT_FALSE(Easings::GetEasingFunction(static_cast<Ease>(32)));
    EXPECT_FALSE(Easings::GetEasingFunction(static_cast<Ease>(-1)));
    // 31 is the last valid number, so together with 32 above this fixes the upper edge of the
    // range.
    EXPECT_TRUE(Easings::GetEasingFunction(static_cast<Ease>(31)));
}

// Every curve runs from start to end, except the exponential ones, which have
// no special case for their ends.
TEST(EasingsTest, EndpointsOnTheUnitRange) {
    for (const Named& n : kAll) {
        float atZero = 0.0f;
        float atOne = 1.0f;
        if (n.ease == Ease::EaseInExpo) {
            atZero = kOneIn1024;
        } else if (n.ease == Ease::EaseOutExpo) {
            atOne = 1.0f - kOneIn1024;
        } else if (n.ease == Ease::EaseInOutExpo) {
            atZero = kOneIn2048;
            atOne = 1.0f - kOneIn2048;
        }
        EXPECT_NEAR(n.curve(0.0f, 1.0f, 0.0f), atZero, kTolerance) << n.name;
        EXPECT_NEAR(n.curve(0.0f, 1.0f, 1.0f), atOne, kTolerance) << n.name;
    }
}

// Scaling is by d = end - start around start, for rising and falling ranges.
TEST(EasingsTest, AnyRangeIsTheUnitCurveScaledAroundStart) {
    struct Range {
        float start, end;
    };
    for (const Named& n : kAll) {
        // The second range falls, so d is -8. The quadratic in curve at 0.5 is 0.25 on the unit
        // range and must give 5 - 8 * 0.25 = 3 here.
        for (Range r : {Range{10.0f, 20.0f}, Range{5.0f, -3.0f}}) {
            for (float v : {0.0f, 0.2f, 0.5f, 0.77f, 1.0f}) {
                const float d = r.end - r.start;
                const float expected = r.start + d * n.curve(0.0f, 1.0f, v);
                // The tolerance is wider than kTolerance because neighbouring floats near 20 are
                // already about 2e-6 apart.
                EXPECT_NEAR(n.curve(r.start, r.end, v), expected, 1e-5f) << n.name << " at " << v;
            }
        }
    }
}

TEST(EasingsTest, ElasticEndsArePinnedExactly) {
    for (Curve c : {&Easings::EaseInElastic, &Easings::EaseOutElastic, &Easings::EaseInOutElastic}) {
        // Exact equality is intended. The general endpoint test would let a tiny remainder of the
        // decaying wave through; this one does not.
        EXPECT_EQ(c(3.0f, 7.0f, 0.0f), 3.0f);
        EXPECT_EQ(c(3.0f, 7.0f, 1.0f), 7.0f);
    }
}

// In-out curves are point-symmetric about (0.5, 0.5), and each out curve is
// its in curve turned half around.
TEST(EasingsTest, InOutCurvesAreSymmetricAndOutMirrorsIn) {
    std::vector<Named> inOut;
    for (const Named& n : kAll) {
        if (std::string(n.name).find("InOut") != std::string::npos) {
            inOut.push_back(n);
        }
    }
    // Guards the name filter: if it matched nothing, the loop below would pass without checking a
    // curve.
    ASSERT_EQ(inOut.size(), 10u);
    for (const Named& n : inOut) {
        EXPECT_NEAR(n.curve(0.0f, 1.0f, 0.5f), 0.5f, kTolerance) << n.name;
        for (float v : {0.05f, 0.2f, 0.3f, 0.45f}) {
            // Point symmetry means f(v) + f(1 - v) = 1. For the quadratic in-out curve, 0.08 at
            // 0.2 pairs with 0.92 at 0.8. Two rounded results are added, hence twice the usual
            // tolerance.
            EXPECT_NEAR(n.curve(0.0f, 1.0f, v) + n.curve(0.0f, 1.0f, 1.0f - v), 1.0f, 2e-6f)
                << n.name << " at " << v;
        }
    }
    struct Pair {
        Curve in, out;
        const char* name;
    };
    const std::vector<Pair> pairs = {
        {&Easings::EaseInQuad, &Easings::EaseOutQuad, "Quad"},
        {&Easings::EaseInCubic, &Easings::EaseOutCubic, "Cubic"},
        {&Easings::EaseInQuart, &Easings::EaseOutQuart, "Quart"},
        {&Easings::EaseInQuint, &Easings::EaseOutQuint, "Quint"},
        {&Easings::EaseInSine, &Easings::EaseOutSine, "Sine"},
        {&Easings::EaseInExpo, &Easings::EaseOutExpo, "Expo"},
        {&Easings::EaseInCirc, &Easings::EaseOutCirc, "Circ"},
        {&Easings::EaseInBounce, &Easings::EaseOutBounce, "Bounce"},
        {&Easings::EaseInBack, &Easings::EaseOutBack, "Back"},
        {&Easings::EaseInElastic, &Easings::EaseOutElastic, "Elastic"},
    };
    for (const Pair& p : pairs) {
        for (float v : {0.1f, 0.35f, 0.5f, 0.65f, 0.9f}) {
            // The half turn maps (v, y) to (1 - v, 1 - y). For the cubic pair at 0.5, the out
            // curve gives 0.875, so the in curve must give 0.125.
            EXPECT_NEAR(p.in(0.0f, 1.0f, v), 1.0f - p.out(0.0f, 1.0f, 1.0f - v), 2e-6f)
                << p.name << " at " << v;
        }
    }
}

struct Sample {
    Curve curve;
    float v;
    float expected;
    const char* what;
};

TEST(EasingsTest, KnownPoints) {
    // Each bounce centre lies halfway between two landings, such as 1.5 between 1 and 2, all over
    // 2.75. The dips below 1 shrink by a factor of four: 0.25, 0.0625, 0.015625. Elastic crossings
    // are half a period, 0.15, apart, starting from 0.075; the in curve's 0.625 is the mirror of
    // 0.375, and the two in-out crossings add up to 1.
    const std::vector<Sample> samples = {
        // Bounce touches the top at each threshold and bottoms out at each
        // bounce's centre.
        {&Easings::EaseOutBounce, 1.0f / 2.75f, 1.0f, "first landing"},
        {&Easings::EaseOutBounce, 2.0f / 2.75f, 1.0f, "second landing"},
        {&Easings::EaseOutBounce, 2.5f / 2.75f, 1.0f, "third landing"},
        {&Easings::EaseOutBounce, 1.5f / 2.75f, 0.75f, "first bounce"},
        {&Easings::EaseOutBounce, 2.25f / 2.75f, 0.9375f, "second bounce"},
        {&Easings::EaseOutBounce, 2.625f / 2.75f, 0.984375f, "third bounce"},
        // The elastic wave has a period of 0.3 and starts a quarter period in.
        {&Easings::EaseOutElastic, 0.075f, 1.0f, "out elastic crossing"},
        {&Easings::EaseOutElastic, 0.225f, 1.0f, "out elastic crossing"},
        {&Easings::EaseOutElastic, 0.375f, 1.0f, "out elastic crossing"},
        {&Easings::EaseInElastic, 0.625f, 0.0f, "in elastic crossing"},
        {&Easings::EaseInOutElastic, 0.3875f, 0.0f, "in-out elastic crossing"},
        {&Easings::EaseInOutElastic, 0.6125f, 1.0f, "in-out elastic crossing"},
        {&Easings::Linear, 0.25f, 0.25f, "linear"},
        {&Easings::EaseInQuad, 0.5f, 0.25f, "quad"},
        {&Easings::EaseOutCubic, 0.5f, 0.875f, "cubic"},
        {&Easings::EaseInCirc, 1.0f, 1.0f, "circ"},
        // Only Linear and Spring hold v to [0, 1]; the rest extrapolate.
        {&Easings::Linear, 1.5f, 1.0f, "linear past the end"},
        {&Easings::Linear, -0.5f, 0.0f, "linear before the start"},
        {&Easings::Spring, 2.0f, 1.0f, "spring past the end"},
        {&Easings::Spring, -1.0f, 0.0f, "spring before the start"},
        {&Easings::EaseInQuad, 2.0f, 4.0f, "quad past the end"},
        {&Easings::EaseOutQuad, -1.0f, -3.0f, "quad before the start"},
        {&Easings::EaseInCubic, -1.0f, -1.0f, "cubic before the start"},
        {&Easings::EaseInExpo, 2.0f, 1024.0f, "expo past the end"},
    };
    for (const Sample& s : samples) {
        // For the sample that expects 1024, neighbouring floats are further apart than kTolerance,
        // so that one must match exactly.
        EXPECT_NEAR(s.curve(0.0f, 1.0f, s.v), s.expected, kTolerance) << s.what << " at " << s.v;
    }
}

// The back constants are tuned for a tenth of overshoot: the in curve dips to
// -0.1 before it starts, the out curve rises to 1.1 before it settles, and the
// in-out curve does both on its halves.
TEST(EasingsTest, BackCurvesOvershootByATenth) {
    struct Extremes {
        Curve curve;
        float lowest, lowestAt, highest, highestAt;
        const char* name;
    };
    const std::vector<Extremes> cases = {
        {&Easings::EaseInBack, -0.1f, 0.42f, 1.0f, 1.0f, "in"},
        {&Easings::EaseOutBack, 0.0f, 0.0f, 1.1f, 0.58f, "out"},
        {&Easings::EaseInOutBack, -0.1f, 0.24f, 1.1f, 0.76f, "in-out"},
    };
    for (const Extremes& e : cases) {
        // Both starting values lie beyond anything these curves reach on [0, 1], so the first
        // sample replaces them.
        float lowest = 2.0f;
        float lowestAt = -1.0f;
        float highest = -2.0f;
        float highestAt = -1.0f;
        for (int i = 0; i <= 1000; ++i) {
            const float v = static_cast<float>(i) / 1000.0f;
            const float f = e.curve(0.0f, 1.0f, v);
            // The strict comparison keeps the earliest v when several samples share the extreme
            // value.
            if (f < lowest) {
                lowest = f;
                lowestAt = v;
            }
            if (f > highest) {
                highest = f;
                highestAt = v;
            }
        }
        EXPECT_NEAR(lowest, e.lowest, 2e-4f) << e.name;
        // The expected positions are given to two decimals, and 0.005 is five steps of the scan.
        // The values can be held tighter because a curve is flat around a smooth extreme.
        EXPECT_NEAR(lowestAt, e.lowestAt, 0.005f) << e.name;
        EXPECT_NEAR(highest, e.highest, 2e-4f) << e.name;
        EXPECT_NEAR(highestAt, e.highestAt, 0.005f) << e.name;
    }
}

// Each bounce must hand over to the next without a jump, on either side of the
// float (and, for the third, double) threshold.
TEST(EasingsTest, BounceIsContinuousAcrossItsThresholds) {
    for (float threshold : {0.36363637f, 0.72727275f, static_cast<float>(2.5 / 2.75)}) {
        // The adjacent floats on both sides make sure the switch between two pieces is crossed,
        // whether the threshold itself belongs to the earlier or the later piece.
        const float below = std::nextafter(threshold, 0.0f);
        const float above = std::nextafter(threshold, 1.0f);
        const float at = Easings::EaseOutBounce(0.0f, 1.0f, threshold);
        // One float step moves v by less than 1e-7 here, so a difference above 1e-6 would be a
        // jump and not the slope of the curve.
        EXPECT_NEAR(Easings::EaseOutBounce(0.0f, 1.0f, below), at, 1e-6f) << threshold;
        EXPECT_NEAR(Easings::EaseOutBounce(0.0f, 1.0f, above), at, 1e-6f) << threshold;
    }
}

} // namespace
