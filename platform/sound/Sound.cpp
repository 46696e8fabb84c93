#include "platform/sound/Sound.h"

#include "framework/Log.h"
#include "framework/scene/TaskExtensions.h"

namespace Platform::SoundPlayer {

Game::Utils::Task<std::shared_ptr<const Engine::AudioClip>> Sound::GetClip() {
    if (!Instance && !mMissing) {
        std::shared_ptr<const Engine::AudioClip> clip =
            co_await Utils::TaskExtensions::LoadResource<Engine::AudioClip>(mResource);
        if (clip) {
            Instance = std::move(clip);
        } else if (!Instance && !mMissing) {
            // Every path of the sound table should hold a clip; a gap is a data
            // fault, so say it once and let the game go on silent.
            mMissing = true;
            Game::Utils::Log::Warning("[SoundsPlayer] No clip at '" + mResource + "' for '" + Name +
                                      "'; it stays silent");
        }
    }
    co_return Instance;
}

} // namespace Platform::SoundPlayer
