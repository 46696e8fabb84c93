/*
 * Turns play, stop and volume calls into calls on a device locked afresh from a weak pointer each
 * time, so once it is gone nothing sounds, while clip, volume and mute are still remembered. Play
 * and PlayOneShot both pass CanPlay first, then keep the voice the device returns; later volume
 * and mute changes reach those voices through ApplyVolume. Voice 0 stands for no voice.
 */
#include "engine/AudioSource.h"

#include "engine/AudioClip.h"
#include "engine/GameObject.h"
#include "framework/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// std::clamp would let NaN through, so it becomes 0 here; infinity gives silence too, not full
// volume.
float Clamp01(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

} // namespace

AudioSource::AudioSource(std::weak_ptr<IAudioDevice> device) : mDevice(std::move(device)) {}

void AudioSource::SetDevice(std::weak_ptr<IAudioDevice> device) {
    // The voices came from the old device, so they are stopped and forgotten while mDevice still
    // points at it.
    Stop();
    mDevice = std::move(device);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again lets it play on without a break.
    if (clip == mClip) {
        return;
    }
    // Only the clip's own voice is cut; one-shots sound to their end.
    if (const std::shared_ptr<IAudioDevice> device = mDevice.lock()) {
        device->Stop(mVoice);
    }
    mVoice = 0;
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    mVolume = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mMute = mute;
    ApplyVolume();
}

float AudioSource::EffectiveVolume(float scale) const {
    // The product is clamped, not the scale: volume 0.5 with scale 3 gives 1.5, played at 1.
    return mMute ? 0.0f : Clamp01(mVolume * scale);
}

void AudioSource::ApplyVolume() {
    const std::shared_ptr<IAudioDevice> device = mDevice.lock();
    if (!device) {
        return;
    }
    // Drops ended one-shots first, so the loop below only sets voices still playing.
    Prune(*device);
    if (mVoice != 0) {
        device->SetVolume(mVoice, EffectiveVolume(1.0f));
    }
    for (const OneShot& shot : mOneShots) {
        device->SetVolume(shot.Voice, EffectiveVolume(shot.Scale));
    }
}

void AudioSource::Prune(const IAudioDevice& device) {
    std::erase_if(mOneShots, [&device](const OneShot& shot) { return !device.IsPlaying(shot.Voice); });
}

bool AudioSource::CanPlay(const char* call) const {
    if (!IsActiveAndEnabled()) {
        Game::Utils::Log::Warning("[AudioSource] " + std::string(call) + " on inactive '" +
                                  GetGameObject().Name() + "' ignored");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) {
        return;
    }
    if (!mClip) {
        Game::Utils::Log::Warning("[AudioSource] Play on '" + GetGameObject().Name() + "' with no clip");
        return;
    }
    const std::shared_ptr<IAudioDevice> device = mDevice.lock();
    if (!device) {
        return;
    }
    // The old voice is stopped before its number is overwritten; otherwise nothing could stop it
    // later.
    device->Stop(mVoice);
    mVoice = device->Start(mClip, EffectiveVolume(1.0f), mLoop);
}

void AudioSource::Stop() {
    const std::shared_ptr<IAudioDevice> device = mDevice.lock();
    if (device) {
        device->Stop(mVoice);
        for (const OneShot& shot : mOneShots) {
            device->Stop(shot.Voice);
        }
    }
    mVoice = 0;
    mOneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const std::shared_ptr<IAudioDevice> device = mDevice.lock();
    if (!device) {
        return false;
    }
    return (mVoice != 0 && device->IsPlaying(mVoice)) ||
           std::any_of(mOneShots.begin(), mOneShots.end(),
                       [&device](const OneShot& shot) { return device->IsPlaying(shot.Voice); });
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) {
        return;
    }
    if (!clip) {
        Game::Utils::Log::Warning("[AudioSource] PlayOneShot on '" + GetGameObject().Name() +
                                  "' with no clip");
        return;
    }
    const std::shared_ptr<IAudioDevice> device = mDevice.lock();
    if (!device) {
        return;
    }
    Prune(*device);
    // A scale above 1 is kept as given, so it still counts after a later volume change.
    const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    const IAudioDevice::Voice voice = device->Start(std::move(clip), EffectiveVolume(scale), false);
    if (voice != 0) {
        mOneShots.push_back({voice, scale});
    }
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace Engine
