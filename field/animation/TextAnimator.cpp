/*
 * Types a line into a label letter by letter on the job runner. Type clears the label and builds a
 * sequence of a pause and a per-frame callback, which returns true to end the typing. Position and
 * both timers live in one shared Typing object that the callback keeps alive after Type has
 * returned.
 */
#include "field/animation/TextAnimator.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"
#include "field/IFieldSounds.h"
#include "framework/Job.h"
#include "framework/scene/SceneJob.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace Game::Animation {

namespace {

// Rounds to the nearest millisecond: 0.0166 s counts as 17, and a frame under half a millisecond
// counts as 0.
std::int64_t ToMilliseconds(float seconds) {
    return std::llround(static_cast<double>(seconds) * 1000.0);
}

} // namespace

TextAnimator::TextAnimator(std::shared_ptr<Views::IFieldSounds> sounds) : mSounds(std::move(sounds)) {}

Utils::Task<void> TextAnimator::Type(std::string text, Engine::Label& textTo,
                                     std::function<bool()> isWindowActive) {
    textTo.SetText("");
    if (text.empty()) {
        return Utils::Task<void>::Completed();
    }
    struct Typing {
        std::string Text;
        std::size_t Next = 0;
        std::int64_t ToNextLetter = TypingIntervalMs;
        // So that the first letter sounds.
        std::int64_t SinceSound = SoundTypingDurationMs;
    };
    auto typing = std::make_shared<Typing>();
    typing->Text = std::move(text);
    const auto sequence = Utils::Job::Sequence();
    Utils::Job::Delay(sequence, static_cast<float>(StartDelayMs) / 1000.0f);
    Utils::Job::Update(sequence, [typing, scene = &textTo.GetScene(), label = Engine::Scene::HandleOf(textTo),
                                  isWindowActive = std::move(isWindowActive),
                                  sounds = mSounds](float deltaTime) {
        Engine::Label* target = scene->Resolve(label);
        // Checked before any time is counted, so no letter is added once the window has closed.
        if (target == nullptr || (isWindowActive && !isWindowActive())) {
            return true;
        }
        const std::int64_t elapsed = ToMilliseconds(deltaTime);
        // With frames of 16 ms the 45 goes to 29, 13 and -3, so a letter appears on every third
        // frame.
        typing->ToNextLetter -= elapsed;
        typing->SinceSound += elapsed;
        if (typing->ToNextLetter > 0) {
            return false;
        }
        const std::string_view rest = std::string_view(typing->Text).substr(typing->Next);
        // Length is in bytes, so a two-byte character is appended whole. The minimum of 1 keeps
        // Next moving, without which the typing could not end.
        const std::size_t length = std::max<std::size_t>(1, Engine::Utf8::SequenceLength(rest));
        target->AppendText(rest.substr(0, length));
        if (typing->SinceSound >= SoundTypingDurationMs) {
            if (sounds) {
                sounds->Play(Config::SoundType::Typing);
            }
            // Restarts even without a sound player; only the Play call depends on one.
            typing->SinceSound = 0;
        }
        typing->Next += length;
        typing->ToNextLetter = TypingIntervalMs;
        // Ends in the frame of the last letter, so Next is inside the text whenever the callback
        // runs again.
        return typing->Next >= typing->Text.size();
    });
    return Utils::Job::Async(sequence);
}

} // namespace Game::Animation
