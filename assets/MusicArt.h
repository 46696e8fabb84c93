#pragma once

#include <vector>

namespace Game::Assets {

// The music loop "AwayWeGo60": sixteen seconds, eight bars at 120 beats a
// minute over I–vi–IV–V in C — soft pads, a round bass, a mallet arpeggio
// and a simple bell tune. Voices that ring past the end are folded back onto
// the start, so the loop repeats without a seam.
class MusicArt {
public:
    static constexpr float Tempo = 120.0f;
    static constexpr int Bars = 8;
    static constexpr float Seconds = Bars * 4 * 60.0f / Tempo;

    // Mono samples at Synth::SampleRate.
    static std::vector<float> AwayWeGo();
};

} // namespace Game::Assets
