#pragma once

#include <cstdint>
#include <vector>

namespace Game::Assets {

// A small synthesiser for the game's sounds: tones with a few timbres and
// filtered noise bursts, each with its own envelope, mixed into one mono
// buffer of float samples at 44.1 kHz. Everything is additive and
// deterministic, so a sound is the same on every run.
//
// A looping buffer wraps: what rings past its end is mixed into its start,
// so the loop repeats without a seam.
class Synth {
public:
    static constexpr int SampleRate = 44100;

    enum class Timbre {
        // A pure tone.
        Sine,
        // Glassy: a sine with quick inharmonic overtones, for chimes and coins.
        Bell,
        // Soft mallet: a few harmonics that die faster than the note.
        Pluck,
        // Bright and round: many harmonics, a little vibrato.
        Brass,
        // A reedy horn: two slightly detuned rich oscillators.
        Horn,
    };

    // How loud a voice is over its life: a linear rise over Attack, full for
    // Hold, then an exponential fall with time constant Decay; the last few
    // milliseconds of Length fade to silence so nothing clicks.
    struct Envelope {
        float Attack = 0.005f;
        float Hold = 0.0f;
        float Decay = 0.1f;
    };

    struct Tone {
        float Start = 0.0f;
        float Length = 0.2f;
        // Frequency at the start and at the end (an exponential glide).
        float From = 440.0f;
        float To = 440.0f;
        float Gain = 0.3f;
        Timbre Sound = Timbre::Sine;
        Envelope Shape;
    };

    // White noise through a band-pass filter whose centre glides.
    struct Noise {
        float Start = 0.0f;
        float Length = 0.1f;
        float From = 1000.0f;
        float To = 1000.0f;
        // Lower is narrower.
        float Width = 1.0f;
        float Gain = 0.3f;
        // Loudness wobble: this many times a second, this deep (0..1).
        float Wobble = 0.0f;
        float WobbleDepth = 0.0f;
        std::uint32_t Seed = 1;
        Envelope Shape;
    };

    // A silent buffer of `seconds`; `looping` makes it wrap.
    explicit Synth(float seconds, bool looping = false);

    void Add(const Tone& tone);
    void Add(const Noise& noise);
    // Scales the whole buffer so its loudest sample is `peak`.
    void Normalize(float peak);
    // Fades the last `seconds` of the buffer to silence, for a sound whose
    // voices still ring when it ends.
    void FadeEnd(float seconds);
    std::vector<float> Take() { return std::move(mSamples); }
    const std::vector<float>& Samples() const { return mSamples; }

    // Hz of a MIDI note number (69 is A4 = 440 Hz).
    static float Note(int midi);

private:
    // Adds samples from `start` on; a looping buffer takes what runs past
    // its end at its start.
    void MixIn(long start, const std::vector<float>& samples, std::size_t count);

    std::vector<float> mSamples;
    bool mLooping;
};

} // namespace Game::Assets
