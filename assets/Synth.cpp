/*
 * Renders tones and noise bursts into one mono buffer. Each Add call computes its voice in a
 * scratch vector, shapes it with the envelope, and passes it to MixIn, which sums it into
 * mSamples, wrapping if the buffer loops. Voices only add up, so Normalize and FadeEnd, which
 * rescale what is already mixed, belong after the last Add. A fade may lower the loudest sample,
 * so Normalize comes after FadeEnd when the peak must be exact.
 */
#include "assets/Synth.h"

#include "assets/ArtRandom.h"
#include "assets/Interruption.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::Assets {

namespace {

constexpr double TwoPi = 6.283185307179586;
// Seconds of closing fade on each voice: 0.006 * 44100 gives 264 whole samples.
constexpr float Fade = 0.006f;

// One cycle of a sine, looked up with linear interpolation from a 32-bit
// phase (a whole turn is 2^32): much cheaper than std::sin per sample and per
// partial, and clean enough for soft game sounds.
constexpr int TableBits = 12;
constexpr int TableSize = 1 << TableBits;
constexpr int FractionBits = 32 - TableBits;
constexpr float FractionScale = 1.0f / static_cast<float>(1u << FractionBits);
constexpr double TurnsToPhase = 4294967296.0;

// The extra last entry repeats the start of the cycle, so SineOf can read index + 1 even at index
// 4095. The table is built on the first call, and C++ makes that initialisation safe when several
// threads arrive at once.
const std::array<float, TableSize + 1>& SineTable() {
    static const std::array<float, TableSize + 1> table = [] {
        std::array<float, TableSize + 1> t{};
        for (int i = 0; i <= TableSize; ++i) {
            t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(TwoPi * i / TableSize));
        }
        return t;
    }();
    return table;
}

// The top 12 bits of the phase pick the entry and the low 20 bits the place between it and the
// next. A quarter turn, 0x40000000, gives index 1024 and fraction 0, which is the sine's peak.
inline float SineOf(std::uint32_t phase, const std::array<float, TableSize + 1>& table) {
    const std::uint32_t index = phase >> FractionBits;
    const float fraction = static_cast<float>(phase & ((1u << FractionBits) - 1u)) * FractionScale;
    const float a = table[index];
    return a + (table[index + 1] - a) * fraction;
}

// `turns` in whole cycles, any size.
float SineAt(double turns) {
    // Taking the floor away also brings negative turns into the cycle: -0.25 becomes 0.75.
    const double wrapped = turns - std::floor(turns);
    return SineOf(static_cast<std::uint32_t>(wrapped * TurnsToPhase), SineTable());
}

// Below this a partial is no longer heard and stops costing anything.
constexpr float Silent = 1e-4f;

struct Partial {
    float Ratio;
    float Level;
    // How much faster than the note this partial dies (1: with it).
    float DecayScale;
};

// The partials of each timbre, relative to the fundamental.
std::vector<Partial> PartialsOf(Synth::Timbre timbre) {
    switch (timbre) {
    case Synth::Timbre::Bell:
        return {{1.0f, 1.0f, 1.0f}, {2.0f, 0.35f, 0.6f}, {2.76f, 0.25f, 0.35f}, {5.4f, 0.12f, 0.2f}};
    case Synth::Timbre::Pluck:
        return {{1.0f, 1.0f, 1.0f}, {2.0f, 0.4f, 0.5f}, {3.0f, 0.18f, 0.3f}, {4.0f, 0.08f, 0.2f}};
    case Synth::Timbre::Brass:
        return {{1.0f, 1.0f, 1.0f}, {2.0f, 0.6f, 1.0f}, {3.0f, 0.45f, 1.0f},
                {4.0f, 0.3f, 1.0f}, {5.0f, 0.2f, 1.0f}, {6.0f, 0.12f, 1.0f}};
    case Synth::Timbre::Horn:
        return {{1.0f, 1.0f, 1.0f},  {1.006f, 0.8f, 1.0f}, {2.0f, 0.5f, 1.0f}, {3.0f, 0.33f, 1.0f},
                {4.0f, 0.22f, 1.0f}, {5.0f, 0.15f, 1.0f},  {6.0f, 0.1f, 1.0f}, {7.0f, 0.06f, 1.0f}};
    case Synth::Timbre::Sine:
        break;
    }
    return {{1.0f, 1.0f, 1.0f}};
}

} // namespace

// At least one sample is kept even for zero seconds, because MixIn takes an index modulo the
// buffer's size.
Synth::Synth(float seconds, bool looping)
    : mSamples(static_cast<std::size_t>(std::max(1.0f, std::ceil(seconds * SampleRate)))), mLooping(looping) {
}

float Synth::Note(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// Samples before the buffer's start are dropped, in a looping buffer too. With 100 samples, start
// 95 and i = 7, the index 102 wraps to 2; the modulo also lets a voice longer than the buffer go
// round several times.
void Synth::MixIn(long start, const std::vector<float>& samples, std::size_t count) {
    const long size = static_cast<long>(mSamples.size());
    for (std::size_t i = 0; i < count; ++i) {
        long index = start + static_cast<long>(i);
        if (index < 0) {
            continue;
        }
        if (index >= size) {
            if (!mLooping) {
                break;
            }
            index %= size;
        }
        mSamples[static_cast<std::size_t>(index)] += samples[i];
    }
}

void Synth::Add(const Tone& tone) {
    Interruption::Check();
    const std::array<float, TableSize + 1>& table = SineTable();
    const std::size_t count = static_cast<std::size_t>(std::max(0.0f, tone.Length * SampleRate));
    if (count == 0) {
        return;
    }
    const Envelope& e = tone.Shape;
    const std::size_t attackEnd = static_cast<std::size_t>(e.Attack * SampleRate);
    const std::size_t decayStart = static_cast<std::size_t>((e.Attack + e.Hold) * SampleRate);
    // A voice shorter than the fade gets fadeStart 0 and fades over its whole length.
    const std::size_t fadeStart = count - std::min(count, static_cast<std::size_t>(Fade * SampleRate));
    // The pitch (its glide and vibrato) is worked out once a block: far
    // finer than the ear follows, and it keeps the per-sample work to a
    // table look-up, a multiply and an add for each partial.
    constexpr std::size_t Block = 32;
    const std::size_t blocks = (count + Block - 1) / Block;
    // The glide is a constant ratio per sample, so From * exp(glide * i) would meet To at i =
    // count - 1. From 440 to 880 Hz, the midpoint is about 622 Hz, not 660. A frequency of zero or
    // less has no logarithm, so the pitch then stays at From.
    const double glide = tone.From > 0.0f && tone.To > 0.0f && count > 1
                             ? std::log(tone.To / tone.From) / static_cast<double>(count - 1)
                             : 0.0;
    const bool vibrato = tone.Sound == Timbre::Brass || tone.Sound == Timbre::Horn;
    std::vector<double> pitch(blocks);
    for (std::size_t b = 0; b < blocks; ++b) {
        const double i = static_cast<double>(b * Block);
        double f = tone.From * std::exp(glide * i);
        if (vibrato) {
            const double t = i / SampleRate;
            // Vibrato of 0.4 percent either way, 5.5 times a second, growing from nothing over the
            // first quarter second.
            f *= 1.0 + 0.004 * SineAt(5.5 * t) * std::min(1.0, t * 4.0);
        }
        pitch[b] = f;
    }
    std::vector<float> out(count, 0.0f);
    std::size_t last = 0;
    // Turns Hz into phase per sample: 440 Hz steps by about 42.85 million. The 32-bit phase
    // overflows exactly once a cycle, so it needs no wrapping by hand.
    const double toPhase = TurnsToPhase / SampleRate;
    // Partials past the top of the band would only alias.
    const double ceiling = SampleRate * 0.45;
    for (const Partial& partial : PartialsOf(tone.Sound)) {
        const float decay = e.Decay * partial.DecayScale;
        // The factor per sample that brings the level to 1/e after `decay` seconds. A Decay of
        // zero gives 0, which silences the partial right after decayStart.
        const float fall = decay > 0.0f ? std::exp(-1.0f / (decay * SampleRate)) : 0.0f;
        float level = partial.Level;
        std::uint32_t phase = 0;
        std::size_t i = 0;
        // The level is tested once a block, so a partial may run on for up to a block after it
        // falls below Silent.
        for (std::size_t b = 0; b < blocks && level >= Silent; ++b) {
            const double f = pitch[b] * partial.Ratio;
            const std::uint32_t step = f < ceiling ? static_cast<std::uint32_t>(f * toPhase) : 0u;
            // A partial above the ceiling is muted rather than ended: its level keeps falling, so
            // it comes back at the right loudness if a downward glide brings it under again.
            const float audible = f < ceiling ? 1.0f : 0.0f;
            const std::size_t end = std::min(count, (b + 1) * Block);
            for (; i < end; ++i) {
                out[i] += level * audible * SineOf(phase, table);
                phase += step;
                if (i >= decayStart) {
                    level *= fall;
                }
            }
        }
        // The longest-lived partial sets how much of `out` needs shaping and mixing; beyond it
        // there are only zeros.
        last = std::max(last, i);
    }
    for (std::size_t i = 0; i < last; ++i) {
        // With no Attack, attackEnd is 0 and the division is never reached.
        float shape = i < attackEnd ? static_cast<float>(i) / static_cast<float>(attackEnd) : 1.0f;
        if (i >= fadeStart) {
            shape *= static_cast<float>(count - i) / static_cast<float>(count - fadeStart);
        }
        out[i] *= shape * tone.Gain;
    }
    MixIn(std::lround(tone.Start * SampleRate), out, last);
}

// Works sample by sample, unlike a tone: white noise goes through the filter, then the envelope,
// wobble and gain scale the band output. The generator is made from the voice's own seed, not
// shared between voices.
void Synth::Add(const Noise& noise) {
    Interruption::Check();
    ArtRandom random(noise.Seed);
    const std::size_t count = static_cast<std::size_t>(std::max(0.0f, noise.Length * SampleRate));
    const long first = std::lround(noise.Start * SampleRate);
    const double glide = noise.From > 0.0f && noise.To > 0.0f && count > 1
                             ? std::log(noise.To / noise.From) / static_cast<double>(count - 1)
                             : 0.0;
    const Envelope& e = noise.Shape;
    const std::size_t attackEnd = static_cast<std::size_t>(e.Attack * SampleRate);
    const std::size_t decayStart = static_cast<std::size_t>((e.Attack + e.Hold) * SampleRate);
    const std::size_t fadeStart = count - std::min(count, static_cast<std::size_t>(Fade * SampleRate));
    const float fall = e.Decay > 0.0f ? std::exp(-1.0f / (e.Decay * SampleRate)) : 0.0f;
    // A state-variable filter; its band output is the band-pass. The centre
    // moves slowly, so its coefficient is worked out every few samples.
    constexpr std::size_t Retune = 16;
    float low = 0.0f;
    float band = 0.0f;
    float f = 0.0f;
    float level = 1.0f;
    const float damping = std::clamp(noise.Width, 0.05f, 2.0f);
    std::vector<float> out(count, 0.0f);
    std::size_t last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % Retune == 0) {
            const double centre =
                std::min(noise.From * std::exp(glide * static_cast<double>(i)), SampleRate * 0.16);
            // The filter's tuning coefficient, 2 sin(pi * centre / SampleRate): about 0.142 for a
            // centre of 1000 Hz. The centre is capped at 0.16 of the sample rate, 7056 Hz.
            f = static_cast<float>(2.0 * std::sin(TwoPi * 0.5 * centre / SampleRate));
        }
        const float input = random.Signed();
        // The order matters: low takes the previous sample's band, high takes the new low, and
        // band then takes the new high.
        low += f * band;
        const float high = input - low - damping * band;
        band += f * high;
        float shape = i < attackEnd ? static_cast<float>(i) / static_cast<float>(attackEnd) : 1.0f;
        if (i >= decayStart) {
            level *= fall;
            // From full level this comes about 9.2 time constants into the fall, some 0.92 seconds
            // for a Decay of 0.1. Leaving before `last` is updated keeps the silent rest out of
            // the mix.
            if (level < Silent) {
                break;
            }
        }
        shape *= level;
        if (i >= fadeStart) {
            shape *= static_cast<float>(count - i) / static_cast<float>(count - fadeStart);
        }
        if (noise.WobbleDepth > 0.0f) {
            const float t = static_cast<float>(i) / SampleRate;
            // The factor swings between 1 and 1 - WobbleDepth, so the wobble only ever lowers the
            // loudness: a depth of 0.5 moves it between 1 and 0.5.
            shape *= 1.0f - noise.WobbleDepth * 0.5f * (1.0f + SineAt(noise.Wobble * t));
        }
        out[i] = band * shape * noise.Gain;
        last = i + 1;
    }
    MixIn(first, out, last);
}

// Walks back from the final sample, which becomes zero: a fade of four samples scales them by
// 0.75, 0.5, 0.25 and 0. A time longer than the buffer fades all of it.
void Synth::FadeEnd(float seconds) {
    const std::size_t count = std::min(mSamples.size(), static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        mSamples[mSamples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

void Synth::Normalize(float peak) {
    float loudest = 0.0f;
    for (const float s : mSamples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // A silent buffer has no peak to scale from and stays as it is, which avoids dividing by zero.
    if (loudest <= 0.0f) {
        return;
    }
    const float scale = peak / loudest;
    for (float& s : mSamples) {
        s *= scale;
    }
}

} // namespace Game::Assets
