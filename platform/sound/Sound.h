#pragma once

#include "engine/AudioClip.h"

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

    bool operator==(const Sound&) const = default;

    std::string Name;
    // The clip, once the player has loaded it; it is then kept for the run.
    std::shared_ptr<const Engine::AudioClip> Instance;

private:
    std::string mResource;
};

} // namespace Platform::SoundPlayer
