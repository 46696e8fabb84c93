#pragma once

#include "engine/AudioClip.h"
#include "framework/Task.h"

#include <memory>
#include <string>
#include <utility>

namespace Platform::SoundPlayer {

// One row of the sound table: the name a sound is played by (a SoundType or
// MusicType value name) and the resource path of its clip. The player loads the
// clip on first use and keeps it beside the row.
class Sound {
public:
    Sound() = default;
    Sound(std::string name, std::string resource) : Name(std::move(name)), mResource(std::move(resource)) {}

    const std::string& Resource() const { return mResource; }

    // The clip, loaded through the bound resources the first time it is asked
    // for and kept from then on. A path that holds no clip is looked for once:
    // it is logged, and from then on the sound gives none (plays silent) at
    // once. Two requests made while a load is still under way may each load;
    // the last one loaded stays. The row must outlive the returned task.
    Game::Utils::Task<std::shared_ptr<const Engine::AudioClip>> GetClip();

    bool operator==(const Sound&) const = default;

    std::string Name;
    // The clip, once the player has loaded it; it is then kept for the run.
    std::shared_ptr<const Engine::AudioClip> Instance;

private:
    std::string mResource;
    // The load found nothing; it is not tried again.
    bool mMissing = false;
};

} // namespace Platform::SoundPlayer
