#pragma once

#include "core/models/SoundType.h"

namespace Game::Views {

// The sounds the board plays ("BoxDropped", "HouseDeleted"). The sound player
// plays a sound by its SoundType name; an adapter over it implements this.
class IFieldSounds {
public:
    virtual ~IFieldSounds() = default;

    virtual void Play(Config::SoundType sound) = 0;
};

} // namespace Game::Views
