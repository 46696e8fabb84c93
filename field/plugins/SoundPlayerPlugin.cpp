/*
 * Maps two board events to one sound each and ignores which buildings took part, so a merge of any
 * level sounds the same.
 */
#include "field/plugins/SoundPlayerPlugin.h"

#include "core/models/SoundType.h"
#include "field/IFieldSounds.h"

#include <utility>

namespace Game::Plugins::ViewLevel {

SoundPlayerPlugin::SoundPlayerPlugin(std::shared_ptr<Views::IFieldSounds> soundsPlayer)
    : mSoundsPlayer(std::move(soundsPlayer)) {}

void SoundPlayerPlugin::OnUnpacked(Views::ViewBuilding& building) {
    (void)building;
    if (mSoundsPlayer) {
        mSoundsPlayer->Play(Config::SoundType::BoxOpened);
    }
}

void SoundPlayerPlugin::OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
    (void)from;
    (void)to;
    if (mSoundsPlayer) {
        mSoundsPlayer->Play(Config::SoundType::Merge);
    }
}

} // namespace Game::Plugins::ViewLevel
