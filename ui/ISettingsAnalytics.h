#pragma once

namespace Game::UI {

// The analytics events of the settings switches, after the change.
class ISettingsAnalytics {
public:
    virtual ~ISettingsAnalytics() = default;

    // "music_on" or "music_off".
    virtual void OnMusicSwitched(bool on) = 0;
    // "sounds_on" or "sounds_off".
    virtual void OnSoundsSwitched(bool on) = 0;
};

} // namespace Game::UI
