#pragma once

#include "field/plugins/IPlugin.h"

#include <memory>

namespace Game::Views {
class IFieldSounds;
}

namespace Game::Plugins::ViewLevel {

// The board's own sounds: "BoxOpened" when a box opens, "Merge" on a merge.
// It plays through the board's sound seam, the same one the board plays
// "BoxDropped" and "HouseDeleted" through (Views::FieldSoundsPlayer puts the
// game's sound player behind it). None given: silent.
class SoundPlayerPlugin final : public IPlugin {
public:
    explicit SoundPlayerPlugin(std::shared_ptr<Views::IFieldSounds> soundsPlayer);

    const std::shared_ptr<Views::IFieldSounds>& SoundsPlayer() const { return mSoundsPlayer; }

    void OnUnpacked(Views::ViewBuilding& building) override;
    void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) override;

private:
    std::shared_ptr<Views::IFieldSounds> mSoundsPlayer;
};

} // namespace Game::Plugins::ViewLevel
