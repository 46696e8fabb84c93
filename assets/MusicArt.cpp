/*
 * Builds the music loop as mono samples by adding voices one at a time to a single Synth. A loop
 * over the bars lays down pad, bass and arpeggio from the chord table, then a second loop adds the
 * tune from its own table. Positions are counted in beats and become seconds when multiplied by
 * Beat. The mix is levelled after the last voice and then handed over.
 */
#include "assets/MusicArt.h"

#include "assets/Synth.h"

#include <array>

namespace Game::Assets {

namespace {

// Seconds per beat: 60 / 120 = 0.5, so a bar of four beats lasts 2 s.
constexpr float Beat = 60.0f / MusicArt::Tempo;

// One bar's harmony, as MIDI note numbers. The table is sized by Bars, so raising Bars without
// adding rows would leave zero-filled chords at the end.
struct Chord {
    int Root;
    std::array<int, 3> Tones;
};

// C, Am, F, G, twice; the second time F leans to Dm's colour through its tune.
constexpr std::array<Chord, MusicArt::Bars> Progression = {{
    {48, {60, 64, 67}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {43, {59, 62, 67}},
    {48, {60, 64, 67}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {43, {59, 62, 67}},
}};

// The member Beat is a position counted in beats; the constant of the same name outside is the
// length of a beat in seconds.
struct MelodyNote {
    float Beat;
    int Midi;
    float Beats;
};

// The tune, in beats from the start of the loop.
constexpr std::array<MelodyNote, 26> Melody = {{
    {0.0f, 76, 1.0f},  {1.0f, 79, 1.0f},  {2.0f, 81, 1.0f},  {3.0f, 79, 1.0f},  {4.0f, 76, 2.0f},
    {6.0f, 72, 2.0f},  {8.0f, 77, 1.0f},  {9.0f, 81, 1.0f},  {10.0f, 84, 1.0f}, {11.0f, 81, 1.0f},
    {12.0f, 79, 3.0f}, {15.0f, 74, 1.0f}, {16.0f, 76, 1.0f}, {17.0f, 79, 1.0f}, {18.0f, 84, 1.0f},
    {19.0f, 83, 1.0f}, {20.0f, 81, 2.0f}, {22.0f, 76, 2.0f}, {24.0f, 77, 1.0f}, {25.0f, 76, 1.0f},
    {26.0f, 74, 1.0f}, {27.0f, 72, 1.0f}, {28.0f, 74, 2.0f}, {30.0f, 67, 1.0f}, {31.0f, 71, 1.0f},
    {31.5f, 74, 0.5f},
}};

} // namespace

std::vector<float> MusicArt::AwayWeGo() {
    using Tone = Synth::Tone;
    using Timbre = Synth::Timbre;
    Synth song(Seconds, true);
    for (int bar = 0; bar < Bars; ++bar) {
        const Chord& chord = Progression[static_cast<std::size_t>(bar)];
        const float start = static_cast<float>(bar) * 4.0f * Beat;
        // A pad that swells in and rings into the next bar.
        for (const int note : chord.Tones) {
            song.Add(Tone{start,
                          4.0f * Beat + 0.8f,
                          Synth::Note(note),
                          Synth::Note(note),
                          0.055f,
                          Timbre::Sine,
                          {0.35f, 4.0f * Beat - 0.35f, 0.3f}});
        }
        // Bass on the first and third beats.
        for (const float beat : {0.0f, 2.0f}) {
            song.Add(Tone{start + beat * Beat,
                          1.2f,
                          Synth::Note(chord.Root),
                          Synth::Note(chord.Root),
                          0.22f,
                          Timbre::Pluck,
                          {0.01f, 0.0f, 0.3f}});
        }
        // The arpeggio in eighths: up and back down the chord.
        const std::array<int, 8> pattern = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int i = 0; i < 8; ++i) {
            // Twelve semitones lift the arpeggio an octave above the pad: a chord tone of 60 is
            // played as 72.
            const int note = chord.Tones[static_cast<std::size_t>(pattern[static_cast<std::size_t>(i)])] + 12;
            song.Add(Tone{start + static_cast<float>(i) * 0.5f * Beat,
                          0.6f,
                          Synth::Note(note),
                          Synth::Note(note),
                          i % 2 == 0 ? 0.075f : 0.055f,
                          Timbre::Pluck,
                          {0.004f, 0.0f, 0.12f}});
        }
    }
    // The last note starts at 31.5 × 0.5 = 15.75 s and lasts 0.25 + 0.6 = 0.85 s, so it rings 0.6
    // s past the loop's end.
    for (const MelodyNote& note : Melody) {
        song.Add(Tone{note.Beat * Beat,
                      note.Beats * Beat + 0.6f,
                      Synth::Note(note.Midi),
                      Synth::Note(note.Midi),
                      0.11f,
                      Timbre::Bell,
                      {0.01f, note.Beats * Beat * 0.3f, 0.35f}});
    }
    song.Normalize(0.42f);
    return song.Take();
}

} // namespace Game::Assets
