/*
 * Plays named clips on a pair of scene audio sources, one for overlapping one-shots and one for
 * the looping track, and fades their volumes when a mute switches. A play finds its row in
 * mSounds, runs as a coroutine that waits for the clip, and is kept in mRunning until it is done.
 * The scene owns the sources and may destroy them during a wait, so they are asked for again
 * afterwards through EnsureSources or a handle. mMusicVolume is the level shared by the mute
 * fades, the track switch and a remade source.
 */
#include "platform/sound/SoundsPlayer.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "framework/Log.h"
#include "framework/scene/TaskExtensions.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace Platform::SoundPlayer {

using Engine::AudioClip;
using Engine::AudioSource;
using Game::Utils::Task;
using Game::Utils::TaskCompletionSource;
using Utils::TaskExtensions;

SoundsPlayer::SoundsPlayer(Engine::Scene& scene, std::weak_ptr<Engine::IAudioDevice> device)
    : mScene(scene), mDevice(std::move(device)), mSelf(std::make_shared<SoundsPlayer*>(this)) {}

// Members are destroyed in reverse order of declaration: mSelf first, so fades find it expired,
// then mRunning, whose routines refer to rows, and only then mSounds. Reordering the fields would
// break that.
SoundsPlayer::~SoundsPlayer() = default;

SoundsPlayer& SoundsPlayer::Initialize(const std::vector<Sound>& sounds, bool muteSounds, bool muteMusic) {
    // Both mutes go in while mIsConfiguring still holds on a first call, so the music one returns
    // after recording its flag and level; clearing mIsConfiguring earlier would start a music fade
    // here.
    SetIsMute(muteSounds, SoundChannel);
    SetIsMute(muteMusic, MusicChannel);
    mSounds.insert(mSounds.end(), sounds.begin(), sounds.end());
    mIsConfiguring = false;
    return *this;
}

void SoundsPlayer::SetIsMute(bool value, int channel) {
    if (channel == SoundChannel) {
        mIsMuteSounds = value;
    } else if (channel == MusicChannel) {
        mIsMuteMusic = value;
        mMusicVolume = value ? 0.0f : 1.0f;
        // The track, if any, already plays silent; PlayMusic brings it in.
        if (mIsConfiguring) {
            return;
        }
    } else {
        Game::Utils::Log::Error("[SoundsPlayer] Unknown sound channel (" + std::to_string(channel) + ")");
        return;
    }
    const float from = value ? 1.0f : 0.0f;
    const float to = value ? 0.0f : 1.0f;
    // The fade's first step comes next frame; until then the channel already
    // stands where it starts, so nothing sounds at a stale volume meanwhile.
    const Sources sources = EnsureSources();
    if (channel == SoundChannel) {
        sources.SoundSource->SetVolume(from);
        // The fade runs on by itself; its task tells nobody anything here.
        (void)TaskExtensions::FadeVolume(*sources.SoundSource, from, to, MuteFadeSeconds);
    } else {
        sources.MusicSource->SetVolume(from);
        FadeMusicChannel(from, to);
    }
}

void SoundsPlayer::FadeMusicChannel(float from, float to) {
    // The routine may still step after the player is gone, so it captures no this, only a weak
    // pointer that expires with mSelf.
    std::weak_ptr<SoundsPlayer*> self = mSelf;
    std::function<void(float)> write = [self](float value) {
        const std::shared_ptr<SoundsPlayer*> alive = self.lock();
        if (!alive) {
            return;
        }
        SoundsPlayer& player = **alive;
        player.mMusicVolume = value;
        // Resolved on each step: if the source was destroyed, mMusicVolume still advances, and a
        // source remade mid-fade at, say, 0.4 carries on from there.
        if (AudioSource* music = player.mScene.Resolve(player.mMusicSource)) {
            music->SetVolume(value);
        }
    };
    (void)TaskExtensions::FadeValue(std::move(write), from, to, MuteFadeSeconds);
}

void SoundsPlayer::Play(std::string_view name) {
    if (mIsMuteSounds || mIsConfiguring) {
        return;
    }
    if (Sound* sound = Find(name)) {
        Keep(PlayRoutine(*sound));
    }
}

Task<void> SoundsPlayer::PlayRoutine(Sound& sound) {
    std::shared_ptr<const AudioClip> clip = co_await sound.GetClip();
    if (clip) {
        // The source is fetched only after the wait, since one taken before it could be gone by
        // now.
        EnsureSources().SoundSource->PlayOneShot(std::move(clip));
    }
}

Task<void> SoundsPlayer::PlayMusic(std::string name) {
    // The caller's task comes from done, not from the routine, which Keep holds; so the caller can
    // drop its task without ending the switch.
    TaskCompletionSource<void> done;
    Task<void> task = done.GetTask();
    Keep(PlayMusicRoutine(Find(name), done));
    return task;
}

Task<void> SoundsPlayer::PlayMusicRoutine(Sound* sound, TaskCompletionSource<void> done) {
    if (sound == nullptr) {
        done.TrySetResult();
        co_return;
    }
    // Read once before the waits, so one answer governs both the fade-out here and the fade-in
    // below, even if the mute changes while the clip loads.
    const bool silent = mIsMuteMusic || mIsConfiguring;
    if (silent) {
        mMusicVolume = 0.0f;
        EnsureSources().MusicSource->SetVolume(0.0f);
    } else if (AudioSource* music = EnsureSources().MusicSource; music->IsPlaying()) {
        co_await TaskExtensions::FadeVolume(*music, mMusicVolume, 0.0f, MusicFadeSeconds);
        // Looked up again: the source may have gone while it faded.
        if (AudioSource* faded = mScene.Resolve(mMusicSource)) {
            faded->Stop();
        }
    }
    EnsureSources().MusicSource->SetLoop(true);
    std::shared_ptr<const AudioClip> clip = co_await sound->GetClip();
    // Fetched again after the load; no wait lies between this and Play, so the reference holds
    // that far.
    AudioSource& music = *EnsureSources().MusicSource;
    // A missing clip leaves the music channel quiet rather than on the old track.
    music.SetClip(clip);
    if (clip) {
        music.SetVolume(0.0f);
        music.Play();
        if (!silent) {
            co_await TaskExtensions::FadeVolume(music, 0.0f, mMusicVolume, MusicFadeSeconds);
        }
    }
    done.TrySetResult();
}

AudioSource* SoundsPlayer::GetAudioSource(int channel) {
    // Checked first, so that an unknown channel does not create the scene object.
    if (channel != SoundChannel && channel != MusicChannel) {
        return nullptr;
    }
    const Sources sources = EnsureSources();
    return channel == SoundChannel ? sources.SoundSource : sources.MusicSource;
}

SoundsPlayer::Sources SoundsPlayer::EnsureSources() {
    AudioSource* sound = mScene.Resolve(mSoundSource);
    AudioSource* music = mScene.Resolve(mMusicSource);
    if (sound != nullptr && music != nullptr) {
        return {sound, music};
    }
    // Made on first need, and again if the object (or one of its sources) was
    // destroyed; a half-left object goes so there is one "SoundsPlayer".
    if (AudioSource* left = sound != nullptr ? sound : music) {
        mScene.Destroy(left->GetGameObject());
    }
    Engine::GameObject& object = mScene.CreateGameObject("SoundsPlayer");
    sound = &object.AddComponent<AudioSource>(mDevice);
    music = &object.AddComponent<AudioSource>(mDevice);
    // A new source starts where the switches stand, not at full volume.
    sound->SetVolume(mIsMuteSounds ? 0.0f : 1.0f);
    music->SetVolume(mMusicVolume);
    mSoundSource = Engine::Scene::HandleOf(*sound);
    mMusicSource = Engine::Scene::HandleOf(*music);
    return {sound, music};
}

Sound* SoundsPlayer::Find(std::string_view name) {
    const auto it =
        std::find_if(mSounds.begin(), mSounds.end(), [name](const Sound& s) { return s.Name == name; });
    return it != mSounds.end() ? &*it : nullptr;
}

void SoundsPlayer::Keep(Task<void> task) {
    mRunning.push_back(std::move(task));
    // The sweep runs after the push, so a play that finished without waiting is dropped in the
    // same call. Result() rethrows a faulted play's exception, which is how its message is
    // reached.
    std::erase_if(mRunning, [](Task<void>& running) {
        if (!running.IsDone()) {
            return false;
        }
        if (running.IsFaulted()) {
            try {
                running.Result();
            } catch (const std::exception& error) {
                Game::Utils::Log::Error(std::string("[SoundsPlayer] ") + error.what());
            }
        }
        return true;
    });
}

} // namespace Platform::SoundPlayer
