#pragma once

#include "field/IFieldSounds.h"

#include <memory>

namespace Platform::SoundPlayer {
class SoundsPlayer;
}

namespace Game::Scenes {

// The board's sounds through the game's sound player, by their SoundType name.
class FieldSoundsAdapter final : public Views::IFieldSounds {
public:
    explicit FieldSoundsAdapter(std::shared_ptr<Platform::SoundPlayer::SoundsPlayer> player)
        : mPlayer(std::move(player)) {}

    void Play(Config::SoundType sound) override;

private:
    std::shared_ptr<Platform::SoundPlayer::SoundsPlayer> mPlayer;
};

} // namespace Game::Scenes
