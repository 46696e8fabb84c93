#pragma once

#include "framework/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Label;
}

namespace Game::Views {
class IFieldSounds;
}

namespace Game::Animation {

// The secretary's typewriter: after a second's pause the line appears one
// character (code point) every 45 ms, at most one a frame, with the
// "Typing" sound on the first one and then at most once every 1.1 s. Time
// is counted in whole milliseconds, each frame's delta rounded to the
// nearest; what a frame overshoots is dropped.
class TextAnimator {
public:
    static constexpr std::int64_t StartDelayMs = 1000;
    static constexpr std::int64_t TypingIntervalMs = 45;
    static constexpr std::int64_t SoundTypingDurationMs = 1100;

    // `sounds` may be none (silent).
    explicit TextAnimator(std::shared_ptr<Views::IFieldSounds> sounds);

    // Types `text` into `textTo`, which starts empty: a panel shown twice
    // shows its line once. The task completes when the line is typed, at
    // once for an empty line, and as soon as `isWindowActive` (may be empty)
    // answers false or the label goes, the letters typed so far staying.
    // It runs on the job runner: with none bound it completes with an error.
    Utils::Task<void> Type(std::string text, Engine::Label& textTo,
                           std::function<bool()> isWindowActive = {});

private:
    std::shared_ptr<Views::IFieldSounds> mSounds;
};

} // namespace Game::Animation
