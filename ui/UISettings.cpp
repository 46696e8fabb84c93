/*
 * Keeps each stored flag, its mixer channel and its pair of faces in step. A toggle changes the
 * flag first; the mute, the report and the redraw then read the new value back from it, so that
 * order matters. The sound and music paths are twins that share Refresh.
 */
#include "ui/UISettings.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/sound/SoundsPlayer.h"

namespace Game::UI {

void UISettings::AddSwitches(Engine::Button& sound, Engine::Button& music) {
    AddClickHandler(sound, [this] { OnToggleSound(); });
    AddClickHandler(music, [this] { OnToggleMusic(); });
}

void UISettings::OnInitialize(const std::any&) {
    Refresh();
}

void UISettings::ClickClose() {
    Close();
}

void UISettings::OnToggleSound() {
    if (!mSoundEnabled) {
        return;
    }
    mSoundEnabled->SetValue(!mSoundEnabled->Value());
    if (Platform::SoundPlayer::SoundsPlayer* player = GetSoundsPlayer()) {
        // The mixer takes the opposite sense: a flag that has just become true passes false here
        // and unmutes.
        player->SetIsMuteSounds(!mSoundEnabled->Value());
    }
    if (mAnalytics) {
        mAnalytics->OnSoundsSwitched(mSoundEnabled->Value());
    }
    Refresh();
}

void UISettings::OnToggleMusic() {
    if (!mMusicEnabled) {
        return;
    }
    mMusicEnabled->SetValue(!mMusicEnabled->Value());
    if (Platform::SoundPlayer::SoundsPlayer* player = GetSoundsPlayer()) {
        player->SetIsMuteMusic(!mMusicEnabled->Value());
    }
    if (mAnalytics) {
        mAnalytics->OnMusicSwitched(mMusicEnabled->Value());
    }
    Refresh();
}

void UISettings::Refresh() {
    const auto show = [this](const Engine::ObjectHandle& on, const Engine::ObjectHandle& off, bool enabled) {
        if (Engine::GameObject* object = GetScene().Resolve(on)) {
            object->SetActive(enabled);
        }
        if (Engine::GameObject* object = GetScene().Resolve(off)) {
            object->SetActive(!enabled);
        }
    };
    // A missing parameter counts as off, so the off face is shown even though a press on that
    // switch does nothing.
    show(SoundOn, SoundOff, mSoundEnabled && mSoundEnabled->Value());
    show(MusicOn, MusicOff, mMusicEnabled && mMusicEnabled->Value());
}

} // namespace Game::UI
