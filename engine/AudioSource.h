#pragma once

#include "engine/Component.h"
#include "engine/IAudioDevice.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

// Plays sounds through an audio device: its own clip with Play/Stop (the
// music source: one clip, looping), and any number of overlapping one-shots
// (the sound source). The volume is shared by everything the source plays and
// may change while it plays; a one-shot sounds at volume × its scale.
//
// The source holds the device weakly: with no device, or once it is gone, the
// source is silent and every call still works. Disabling the source or its
// object stops everything it plays.
class AudioSource : public Component {
public:
    explicit AudioSource(std::weak_ptr<IAudioDevice> device = {});

    // Stops what plays on the old device.
    void SetDevice(std::weak_ptr<IAudioDevice> device);

    const std::shared_ptr<const AudioClip>& Clip() const { return mClip; }
    // A new clip stops the old one; it plays from the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return mVolume; }
    // Clamped to [0, 1]; reaches every sound already playing.
    void SetVolume(float volume);
    bool Loop() const { return mLoop; }
    // Applies from the next Play.
    void SetLoop(bool loop) { mLoop = loop; }
    bool Mute() const { return mMute; }
    void SetMute(bool mute);

    // Plays the clip from its start, cutting the one playing. Refused (with a
    // warning) while inactive or with no clip.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // The clip or a one-shot is still sounding.
    bool IsPlaying() const;
    // Plays `clip` once over whatever plays already.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

protected:
    void OnDisable() override;

private:
    struct OneShot {
        IAudioDevice::Voice Voice;
        float Scale;
    };

    float EffectiveVolume(float scale) const;
    void ApplyVolume();
    // Drops the one-shots that ended.
    void Prune(const IAudioDevice& device);
    bool CanPlay(const char* call) const;

    std::weak_ptr<IAudioDevice> mDevice;
    std::shared_ptr<const AudioClip> mClip;
    IAudioDevice::Voice mVoice = 0;
    std::vector<OneShot> mOneShots;
    float mVolume = 1.0f;
    bool mLoop = false;
    bool mMute = false;
};

} // namespace Engine
