/*
 * Maps a progress value, normally 0 to 1, onto curves running from start to end. Each curve turns
 * value into a share of the distance d, which is 0 at the start and 1 at the end, and may go
 * outside that in between. The in-out curves join a half-size ease-in to a half-size ease-out at
 * value 0.5. Curves other than Linear and Spring do not clamp value. They keep no state, and
 * GetEasingFunction picks one from a table by its enumeration number.
 */
#include "framework/Easings.h"

#include "framework/MathUtils.h"

#include <array>
#include <cmath>

namespace Game::Utils {

namespace {

// The constants are the single-precision values the curves were tuned with.
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

// This makes the back curves go about a tenth of the distance beyond the end they overshoot. The
// in-out form halves its curve, so its larger constant doubles the overshoot to keep that tenth.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

// The elastic curves swing with amplitude d, a period of 0.3 and a phase of a
// quarter period, so the first swing starts at the rest position.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPhase = kElasticPeriod / 4.0f;

// The bounce is four pieces of one parabola, split at 1, 2 and 2.5 parts of 2.75, each centred
// midway between its seams.
constexpr float kBounceStep1 = 1.0f / 2.75f;
constexpr float kBounceStep2 = 2.0f / 2.75f;
// The third step is compared in double, with the value widened: a float
// threshold would move the last bounce's seam by one ulp.
constexpr double kBounceStep3 = 2.5 / 2.75;
constexpr float kBounceCentre2 = 1.5f / 2.75f;
constexpr float kBounceCentre3 = 2.25f / 2.75f;
constexpr float kBounceCentre4 = 2.625f / 2.75f;
// This is 2.75 squared, so the first piece reaches 7.5625 / 7.5625 = 1 at its seam. The second
// starts half a part from its centre, giving 0.25 + 0.75 = 1, so the pieces meet.
constexpr float kBounceScale = 7.5625f;

// The maths runs in double and is narrowed once, like the engine's float maths.
float Sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}
float Cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}
float Sqrt(float x) {
    return static_cast<float>(std::sqrt(static_cast<double>(x)));
}
float Pow(float x, float y) {
    return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
}

// At w = 0 the phase makes this the sine of minus a quarter turn, -1. The elastic curves rely on
// that to cancel or supply the full distance there.
float ElasticWave(float w) {
    return Sin((w - kElasticPhase) * kTwoPi / kElasticPeriod);
}

} // namespace

float Easings::EaseInQuad(float start, float end, float value) {
    const float d = end - start;
    return start + d * (value * value);
}

float Easings::EaseOutQuad(float start, float end, float value) {
    const float d = end - start;
    // Equal to 1 - (1 - value) squared: 0.5 gives 0.75.
    return start + d * (-value * (value - 2.0f));
}

float Easings::EaseInOutQuad(float start, float end, float value) {
    const float d = end - start;
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return start + d * (0.5f * u * u);
    }
    const float w = u - 1.0f;
    // w runs from 0 to 1 here, taking the share from 0.5, where the first half ended, to 1.
    return start + d * (-0.5f * (w * (w - 2.0f) - 1.0f));
}

float Easings::EaseInCubic(float start, float end, float value) {
    const float d = end - start;
    return start + d * (value * value * value);
}

float Easings::EaseOutCubic(float start, float end, float value) {
    const float d = end - start;
    const float w = value - 1.0f;
    // w runs from -1 to 0, so its cube plus 1 climbs from 0 to 1: value 0.5 gives 1 - 0.125 =
    // 0.875.
    return start + d * (w * w * w + 1.0f);
}

float Easings::EaseInOutCubic(float start, float end, float value) {
    const float d = end - start;
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return start + d * (0.5f * u * u * u);
    }
    // Subtracting 2 makes w run from -1 to 0; at the join the share is 0.5 * (-1 + 2) = 0.5,
    // matching the first half.
    const float w = u - 2.0f;
    return start + d * (0.5f * (w * w * w + 2.0f));
}

float Easings::EaseInQuart(float start, float end, float value) {
    const float d = end - start;
    return start + d * (value * value * value * value);
}

float Easings::EaseOutQuart(float start, float end, float value) {
    const float d = end - start;
    const float w = value - 1.0f;
    // An even power loses the sign of w, so the expression is negated, unlike the cubic and
    // quintic: 0.5 gives 1 - 0.0625.
    return start + d * -(w * w * w * w - 1.0f);
}

float Easings::EaseInOutQuart(float start, float end, float value) {
    const float d = end - start;
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return start + d * (0.5f * u * u * u * u);
    }
    const float w = u - 2.0f;
    // At the join w is -1 and the share is -0.5 * (1 - 2) = 0.5.
    return start + d * (-0.5f * (w * w * w * w - 2.0f));
}

float Easings::EaseInQuint(float start, float end, float value) {
    const float d = end - start;
    return start + d * (value * value * value * value * value);
}

float Easings::EaseOutQuint(float start, float end, float value) {
    const float d = end - start;
    const float w = value - 1.0f;
    return start + d * (w * w * w * w * w + 1.0f);
}

float Easings::EaseInOutQuint(float start, float end, float value) {
    const float d = end - start;
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return start + d * (0.5f * u * u * u * u * u);
    }
    const float w = u - 2.0f;
    return start + d * (0.5f * (w * w * w * w * w + 2.0f));
}

float Easings::EaseInSine(float start, float end, float value) {
    const float d = end - start;
    // Written as start + d - d cos(...) so that v = 0 gives start exactly.
    return start + d - d * Cos(value * kHalfPi);
}

float Easings::EaseOutSine(float start, float end, float value) {
    const float d = end - start;
    return start + d * Sin(value * kHalfPi);
}

float Easings::EaseInOutSine(float start, float end, float value) {
    const float d = end - start;
    // The cosine falls from 1 to -1, so the share rises from 0 through 0.5 to 1.
    return start + d * (-0.5f * (Cos(kPi * value) - 1.0f));
}

float Easings::EaseInExpo(float start, float end, float value) {
    const float d = end - start;
    // The share doubles with every tenth of value. At 0 it is 2^-10, about a thousandth of the
    // distance, rather than 0; at 1 it is exactly 1.
    return start + d * Pow(2.0f, 10.0f * (value - 1.0f));
}

float Easings::EaseOutExpo(float start, float end, float value) {
    const float d = end - start;
    // The mirror of EaseInExpo: exact at 0, and 2^-10 short of the end at 1.
    return start + d * (1.0f - Pow(2.0f, -10.0f * value));
}

float Easings::EaseInOutExpo(float start, float end, float value) {
    const float d = end - start;
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return start + d * (0.5f * Pow(2.0f, 10.0f * (u - 1.0f)));
    }
    const float w = u - 1.0f;
    return start + d * (0.5f * (2.0f - Pow(2.0f, -10.0f * w)));
}

float Easings::EaseInCirc(float start, float end, float value) {
    const float d = end - start;
    // The root needs value within -1..1, as beyond that it is NaN. At 0.6 the share is 1 - 0.8 =
    // 0.2.
    return start + d * -(Sqrt(1.0f - value * value) - 1.0f);
}

float Easings::EaseOutCirc(float start, float end, float value) {
    const float d = end - start;
    const float w = value - 1.0f;
    // Shifting by 1 moves the allowed range to 0..2.
    return start + d * Sqrt(1.0f - w * w);
}

float Easings::EaseInOutCirc(float start, float end, float value) {
    const float d = end - start;
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return start + d * (-0.5f * (Sqrt(1.0f - u * u) - 1.0f));
    }
    const float w = u - 2.0f;
    return start + d * (0.5f * (Sqrt(1.0f - w * w) + 1.0f));
}

float Easings::Linear(float start, float end, float value) {
    return LerpClamped(start, end, value);
}

float Easings::Spring(float start, float end, float value) {
    const float d = end - start;
    // Clamped because 1 - w is raised to a fractional power below, which is NaN for a negative
    // base.
    const float w = Clamp01(value);
    // The fading power removes the sine at w = 1, where f is 1; at w = 0 both terms are 0. In
    // between, the last factor speeds up the rise.
    const float f =
        (Sin(w * kPi * (0.2f + 2.5f * w * w * w)) * Pow(1.0f - w, 2.2f) + w) * (1.0f + 1.2f * (1.0f - w));
    return start + d * f;
}

float Easings::EaseInBounce(float start, float end, float value) {
    const float d = end - start;
    // EaseOutBounce run backwards and upside down, with start 0 so that it returns only a
    // distance.
    return start + d - EaseOutBounce(0.0f, d, 1.0f - value);
}

float Easings::EaseOutBounce(float start, float end, float value) {
    const float d = end - start;
    // The seams are tested in rising order, so a value past 1 stays on the last parabola.
    if (value < kBounceStep1) {
        return start + d * (kBounceScale * value * value);
    }
    if (value < kBounceStep2) {
        const float w = value - kBounceCentre2;
        return start + d * (kBounceScale * w * w + 0.75f);
    }
    if (static_cast<double>(value) < kBounceStep3) {
        const float w = value - kBounceCentre3;
        return start + d * (kBounceScale * w * w + 0.9375f);
    }
    const float w = value - kBounceCentre4;
    return start + d * (kBounceScale * w * w + 0.984375f);
}

float Easings::EaseInOutBounce(float start, float end, float value) {
    const float d = end - start;
    if (value < 0.5f) {
        // Value 0.25 asks for the bounce at 0.5, which is 0.765625, and gives half of the rest,
        // 0.1171875 of the distance.
        return start + 0.5f * (d - EaseOutBounce(0.0f, d, 1.0f - 2.0f * value));
    }
    // At 0.5 the bounce term is 0, leaving half the distance, where the first branch also ends.
    return start + 0.5f * d + 0.5f * EaseOutBounce(0.0f, d, 2.0f * value - 1.0f);
}

float Easings::EaseInBack(float start, float end, float value) {
    const float d = end - start;
    const float s = kBackOvershoot;
    // The share is negative while value is below s / (s + 1), about 0.63, which draws the curve
    // back behind start first.
    return start + d * (value * value * ((s + 1.0f) * value - s));
}

float Easings::EaseOutBack(float start, float end, float value) {
    const float d = end - start;
    const float s = kBackOvershoot;
    const float w = value - 1.0f;
    // The mirror of EaseInBack: it passes end and then settles back, the square of w bringing it
    // to rest at value 1.
    return start + d * (w * w * ((s + 1.0f) * w + s) + 1.0f);
}

float Easings::EaseInOutBack(float start, float end, float value) {
    const float d = end - start;
    const float s = kBackOvershootInOut;
    const float u = value * 2.0f;
    if (u < 1.0f) {
        return start + d * (0.5f * (u * u * ((s + 1.0f) * u - s)));
    }
    const float w = u - 2.0f;
    return start + d * (0.5f * (w * w * ((s + 1.0f) * w + s) + 2.0f));
}

// The elastic curves pin their ends explicitly: the decaying wave alone would
// stop 2^-10 short of them.
float Easings::EaseInElastic(float start, float end, float value) {
    const float d = end - start;
    if (value == 0.0f) {
        return start;
    }
    if (value == 1.0f) {
        return start + d;
    }
    const float w = value - 1.0f;
    // As w nears 0 the wave nears -1, so the minus sign brings the result to start + d.
    return start - d * Pow(2.0f, 10.0f * w) * ElasticWave(w);
}

float Easings::EaseOutElastic(float start, float end, float value) {
    const float d = end - start;
    if (value == 0.0f) {
        return start;
    }
    if (value == 1.0f) {
        return start + d;
    }
    // Near value 0 the wave is close to -1 and cancels d, so the curve leaves from start.
    return start + d + d * Pow(2.0f, -10.0f * value) * ElasticWave(value);
}

float Easings::EaseInOutElastic(float start, float end, float value) {
    const float d = end - start;
    if (value == 0.0f) {
        return start;
    }
    const float u = value * 2.0f;
    // Doubling a float is exact here, so this holds just when value is 1.
    if (u == 2.0f) {
        return start + d;
    }
    const float w = u - 1.0f;
    // At the join w is 0 and the wave -1, so both branches give start plus half of d.
    if (u < 1.0f) {
        return start - 0.5f * d * Pow(2.0f, 10.0f * w) * ElasticWave(w);
    }
    return start + d + 0.5f * d * Pow(2.0f, -10.0f * w) * ElasticWave(w);
}

Easings::Function Easings::GetEasingFunction(Ease ease) {
    using Curve = float (*)(float, float, float);
    // Indexed by the enumeration's number, so the order here is the order there.
    static constexpr std::array<Curve, kEaseCount> kCurves = {
        &Easings::EaseInQuad,     &Easings::EaseOutQuad,      &Easings::EaseInOutQuad,
        &Easings::EaseInCubic,    &Easings::EaseOutCubic,     &Easings::EaseInOutCubic,
        &Easings::EaseInQuart,    &Easings::EaseOutQuart,     &Easings::EaseInOutQuart,
        &Easings::EaseInQuint,    &Easings::EaseOutQuint,     &Easings::EaseInOutQuint,
        &Easings::EaseInSine,     &Easings::EaseOutSine,      &Easings::EaseInOutSine,
        &Easings::EaseInExpo,     &Easings::EaseOutExpo,      &Easings::EaseInOutExpo,
        &Easings::EaseInCirc,     &Easings::EaseOutCirc,      &Easings::EaseInOutCirc,
        &Easings::Linear,         &Easings::Spring,           &Easings::EaseInBounce,
        &Easings::EaseOutBounce,  &Easings::EaseInOutBounce,  &Easings::EaseInBack,
        &Easings::EaseOutBack,    &Easings::EaseInOutBack,    &Easings::EaseInElastic,
        &Easings::EaseOutElastic, &Easings::EaseInOutElastic,
    };
    // These pin only two positions; a swap among the other entries would still compile, so a
    // change to the enumeration must be matched in the table by hand.
    static_assert(static_cast<int>(Ease::Linear) == 21);
    static_assert(static_cast<int>(Ease::EaseInOutElastic) == kEaseCount - 1);

    const int index = static_cast<int>(ease);
    // An enumeration can hold a number it has no name for. Such a value gets a default-constructed
    // Function instead of a read outside the table.
    if (index < 0 || index >= kEaseCount) {
        return {};
    }
    return Function(kCurves[static_cast<std::size_t>(index)]);
}

} // namespace Game::Utils
