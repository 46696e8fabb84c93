/*
 * Plays a sound by the name EnumName gives its type, and stays silent when constructed with a null
 * player.
 */
#include "field/FieldSoundsPlayer.h"

#include "platform/sound/SoundsPlayer.h"

#include <utility>

namespace Game::Views {

FieldSoundsPlayer::FieldSoundsPlayer(std::shared_ptr<Platform::SoundPlayer::SoundsPlayer> soundsPlayer)
    : mSoundsPlayer(std::move(soundsPlayer)) {}

void FieldSoundsPlayer::Play(Config::SoundType sound) {
    if (mSoundsPlayer) {
        mSoundsPlayer->Play(Config::EnumName(sound));
    }
}

} // namespace Game::Views
