#pragma once

#include "engine/ComponentHandle.h"
#include "engine/ObjectHandle.h"
#include "framework/Parameter.h"
#include "ui/ISettingsAnalytics.h"
#include "ui/windows/Window.h"

#include <memory>

namespace Engine {
class Button;
}

namespace Game::UI {

// The sound and music switches. A toggle flips "IsSoundEnabled" or
// "IsMusicEnabled" (saved with the other values) and mutes or unmutes the
// mixer's channel at once; each switch shows its on or its off face.
class UISettings : public Windows::Window {
public:
    using Window::Window;

    void SetSoundEnabled(std::shared_ptr<Utils::Parameter<bool>> value) { mSoundEnabled = std::move(value); }
    const std::shared_ptr<Utils::Parameter<bool>>& SoundEnabled() const { return mSoundEnabled; }
    void SetMusicEnabled(std::shared_ptr<Utils::Parameter<bool>> value) { mMusicEnabled = std::move(value); }
    const std::shared_ptr<Utils::Parameter<bool>>& MusicEnabled() const { return mMusicEnabled; }
    // None: the switches report nothing.
    void SetAnalytics(std::shared_ptr<ISettingsAnalytics> analytics) { mAnalytics = std::move(analytics); }
    ISettingsAnalytics* Analytics() const { return mAnalytics.get(); }

    // Each switch's two faces, one shown at a time.
    Engine::ObjectHandle SoundOn;
    Engine::ObjectHandle SoundOff;
    Engine::ObjectHandle MusicOn;
    Engine::ObjectHandle MusicOff;
    // Binds the switches to OnToggleSound and OnToggleMusic.
    void AddSwitches(Engine::Button& sound, Engine::Button& music);

    void ClickClose() override;
    void OnToggleSound();
    void OnToggleMusic();

protected:
    void OnInitialize(const std::any& data) override;

private:
    void Refresh();

    std::shared_ptr<Utils::Parameter<bool>> mSoundEnabled;
    std::shared_ptr<Utils::Parameter<bool>> mMusicEnabled;
    std::shared_ptr<ISettingsAnalytics> mAnalytics;
};

} // namespace Game::UI
