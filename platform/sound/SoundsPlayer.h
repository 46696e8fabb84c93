#pragma once

#include "engine/ComponentHandle.h"
#include "engine/IAudioDevice.h"
#include "framework/Task.h"
#include "framework/TaskCompletionSource.h"
#include "platform/sound/Sound.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AudioSource;
class Scene;
} // namespace Engine

namespace Platform::SoundPlayer {

// The game's short sounds and its one looping music track, on two audio
// sources of the scene object "SoundsPlayer" (made on first need, again if it
// was destroyed): source 0 plays sounds as overlapping one-shots, source 1
// the music. Sounds are played by name, the first row of the sound list with
// exactly that name; clips load on first use and are kept.
//
// Until Initialize has run the player is configuring: Play does nothing, a
// music mute only records the flag, PlayMusic starts its track silent. After
// that a mute switch fades its channel over one second. Fades are per-frame
// routines (Utils::TaskExtensions, so a runtime must be bound); a new fade
// does not cancel one still running, and the one that ends last sets the
// volume. There is no audio listener: our sound is not positional.
//
// Main thread only. The player owns its pending plays: destroying it ends
// them, and its fades stop touching it.
class SoundsPlayer {
public:
    static constexpr int SoundChannel = 0;
    static constexpr int MusicChannel = 1;
    static constexpr float MuteFadeSeconds = 1.0f;
    // The fade-out of the old track and the fade-in of the new one.
    static constexpr float MusicFadeSeconds = 0.5f;

    // `scene` must outlive the player; `device` is where the sources play
    // (none: silent).
    SoundsPlayer(Engine::Scene& scene, std::weak_ptr<Engine::IAudioDevice> device);
    SoundsPlayer(const SoundsPlayer&) = delete;
    SoundsPlayer& operator=(const SoundsPlayer&) = delete;
    ~SoundsPlayer();

    // Applies the sound mute (fading, even now) and the music mute (no fade
    // while configuring), appends `sounds` and ends configuring.
    SoundsPlayer& Initialize(const std::vector<Sound>& sounds, bool muteSounds, bool muteMusic);

    // Plays the sound once on the sound channel, over whatever plays already.
    // Muted, configuring, or a name not in the list: nothing, and no log.
    void Play(std::string_view name);
    // Replaces the music track and loops it: half a second of fade-out of the
    // track playing, then the new one from volume 0 up to the music volume.
    // Muted or configuring, the track starts at once at volume 0, and an
    // unmute fades it in later. The task completes once the track is up (at
    // once for a name not in the list); dropping it does not stop the switch.
    Game::Utils::Task<void> PlayMusic(std::string name);

    bool IsMuteSounds() const { return mIsMuteSounds; }
    void SetIsMuteSounds(bool value) { SetIsMute(value, SoundChannel); }
    bool IsMuteMusic() const { return mIsMuteMusic; }
    void SetIsMuteMusic(bool value) { SetIsMute(value, MusicChannel); }
    // Records the flag and fades the channel: 1 to 0 when muting, 0 to 1 when
    // unmuting, over a second. Another channel is logged and changes nothing.
    void SetIsMute(bool value, int channel);

    bool IsConfiguring() const { return mIsConfiguring; }
    // What the music plays at when not muted; follows the mute fades.
    float MusicVolume() const { return mMusicVolume; }
    // The channel's source, made on first need; null for another channel.
    Engine::AudioSource* GetAudioSource(int channel);

private:
    struct Sources {
        Engine::AudioSource* SoundSource;
        Engine::AudioSource* MusicSource;
    };

    Sources EnsureSources();
    // The first row named `name`, or null.
    Sound* Find(std::string_view name);
    Game::Utils::Task<void> PlayRoutine(Sound& sound);
    Game::Utils::Task<void> PlayMusicRoutine(Sound* sound, Game::Utils::TaskCompletionSource<void> done);
    // A mute fade of the music: the source's volume and mMusicVolume together.
    void FadeMusicChannel(float from, float to);
    // Keeps a play still under way; forgets (and logs the error of) those done.
    void Keep(Game::Utils::Task<void> task);

    Engine::Scene& mScene;
    std::weak_ptr<Engine::IAudioDevice> mDevice;
    Engine::ComponentHandle<Engine::AudioSource> mSoundSource;
    Engine::ComponentHandle<Engine::AudioSource> mMusicSource;
    bool mIsMuteSounds = true;
    bool mIsMuteMusic = true;
    float mMusicVolume = 1.0f;
    bool mIsConfiguring = true;
    // A deque, so a pending load's reference to its row survives later
    // appends; rows are never removed.
    std::deque<Sound> mSounds;
    std::vector<Game::Utils::Task<void>> mRunning;
    // Fade routines outlive calls and may outlive the player; they hold this
    // weakly and stop writing once it is gone.
    std::shared_ptr<SoundsPlayer*> mSelf;
};

} // namespace Platform::SoundPlayer
