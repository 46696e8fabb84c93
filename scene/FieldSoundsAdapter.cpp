/*
 * Turns the enum value into its name, which is the player's key.
 */
#include "scene/FieldSoundsAdapter.h"

#include "platform/sound/SoundsPlayer.h"

namespace Game::Scenes {

void FieldSoundsAdapter::Play(Config::SoundType sound) {
    mPlayer->Play(Config::EnumName(sound));
}

} // namespace Game::Scenes
