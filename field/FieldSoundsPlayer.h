#pragma once

#include "field/IFieldSounds.h"

#include <memory>

namespace Platform::SoundPlayer {
class SoundsPlayer;
}

namespace Game::Views {

// The game's sound player behind the board's sound seam: a sound is played
// by the name of its SoundType value, as the sound list names it. The board,
// its plugins and its plots share one.
class FieldSoundsPlayer final : public IFieldSounds {
public:
    // None: silent.
    explicit FieldSoundsPlayer(std::shared_ptr<Platform::SoundPlayer::SoundsPlayer> soundsPlayer);

    void Play(Config::SoundType sound) override;

private:
    std::shared_ptr<Platform::SoundPlayer::SoundsPlayer> mSoundsPlayer;
};

} // namespace Game::Views
