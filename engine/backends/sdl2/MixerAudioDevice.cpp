#include "engine/backends/sdl2/MixerAudioDevice.h"

#include "engine/AudioClip.h"
#include "engine/backends/sdl2/MixerPlayedForm.h"
#include "framework/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace Engine {

namespace {

constexpr int OutputFrequency = 48000;
// About 11 ms at 48 kHz: short enough that a click sounds with the tap, and
// short to close: SDL lets two buffers drain when the output closes at quit.
constexpr int OutputChunkFrames = 512;

int MixerVolume(float volume) {
    const float clamped = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

} // namespace

MixerAudioDevice::MixerAudioDevice(int outputChannels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Game::Utils::Log::Warning(std::string("[MixerAudioDevice] no audio (") + SDL_GetError() +
                                  "); the game plays silently");
        return;
    }
    if (Mix_OpenAudio(OutputFrequency, AUDIO_S16SYS, outputChannels, OutputChunkFrames) != 0) {
        Game::Utils::Log::Warning(std::string("[MixerAudioDevice] no audio output (") + Mix_GetError() +
                                  "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&mFrequency, &mFormat, &mChannels);
    if (const std::optional<AudioFormat::Sample> sample = MixerPlayedForm::SampleOf(mFormat)) {
        mPlays = AudioFormat{mFrequency, mChannels, *sample};
    }
    Mix_AllocateChannels(ChannelCount);
    // One-shots (channel -1) never take the music's channel.
    Mix_ReserveChannels(MusicChannel + 1);
    mChannelVoices.assign(ChannelCount, 0);
    mChannelClips.assign(ChannelCount, nullptr);
    mOpen = true;
    mPlayedForm = FormToKeep();
    Game::Utils::Log::Info("[MixerAudioDevice] audio on '" + std::string(SDL_GetCurrentAudioDriver()) +
                           "' at " + std::to_string(mFrequency) + " Hz, " + std::to_string(mChannels) +
                           " channels");
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!mOpen) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : mConverted) {
        Mix_FreeChunk(converted.Chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const IPlayedForm> MixerAudioDevice::FormToKeep() const {
    // The cache keeps sounds in four-byte units; an output whose frames do
    // not fill them (16-bit mono, an odd channel count) gets floats at its
    // own rate, so only the sample type is converted as each clip plays.
    if (mPlays && mPlays->BytesPerFrame() % 4 == 0) {
        return std::make_shared<const MixerPlayedForm>(*mPlays);
    }
    const AudioFormat floats{mFrequency, mChannels, AudioFormat::Sample::Float32};
    Game::Utils::Log::Info("[MixerAudioDevice] sounds are made as " + floats.Describe() +
                           " and each converted once, as it first plays, to the output's format");
    return std::make_shared<const MixerPlayedForm>(floats);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = mConverted.find(clip.get()); found != mConverted.end()) {
        return found->second.Chunk;
    }
    Converted converted;
    converted.Clip = clip;
    const std::span<const std::uint8_t> bytes = clip->Bytes();
    if (clip->Format() == mPlays) {
        // The mixer only reads a chunk's samples (volumes apply as it mixes),
        // so it plays them where they lie: the clip, held here, keeps them.
        converted.Chunk =
            Mix_QuickLoad_RAW(const_cast<Uint8*>(bytes.data()), static_cast<Uint32>(bytes.size()));
    } else {
        std::optional<std::vector<std::uint8_t>> made =
            MixerPlayedForm::Convert(clip->Name(), bytes, clip->Format(), mFormat, mChannels, mFrequency);
        if (!made) {
            return nullptr;
        }
        Game::Utils::Log::Debug("[MixerAudioDevice] '" + clip->Name() + "' converted from " +
                                clip->Format().Describe() + " to the output's format");
        converted.Bytes = std::move(*made);
        // The chunk points into our buffer; the buffer lives as long as the chunk.
        converted.Chunk =
            Mix_QuickLoad_RAW(converted.Bytes.data(), static_cast<Uint32>(converted.Bytes.size()));
    }
    if (converted.Chunk == nullptr) {
        Game::Utils::Log::Error("[MixerAudioDevice] no chunk for '" + clip->Name() + "': " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = converted.Chunk;
    mConverted.emplace(clip.get(), std::move(converted));
    return chunk;
}

IAudioDevice::Voice MixerAudioDevice::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!mOpen || !clip || !clip->HasSamples()) {
        return 0;
    }
    Prune();
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return 0;
    }
    const int channel = Play(loop && Mix_Playing(MusicChannel) == 0 ? MusicChannel : -1, chunk, clip, loop);
    if (channel < 0 || channel >= ChannelCount) {
        // Every channel busy: this sound is skipped, as a phone would.
        Game::Utils::Log::Debug("[MixerAudioDevice] no free channel for '" + clip->Name() + "'");
        return 0;
    }
    Mix_Volume(channel, MixerVolume(volume));
    const Voice voice = mNextVoice++;
    if (const Voice previous = mChannelVoices[static_cast<std::size_t>(channel)]; previous != 0) {
        mVoiceChannels.erase(previous);
    }
    mChannelVoices[static_cast<std::size_t>(channel)] = voice;
    mChannelClips[static_cast<std::size_t>(channel)] = clip.get();
    mVoiceChannels[voice] = channel;
    return voice;
}

int MixerAudioDevice::Play(int channel, Mix_Chunk* chunk, const std::shared_ptr<const AudioClip>& clip,
                           bool loop) {
    const int loops = loop ? -1 : 0;
    if (!clip->LiesInFile()) {
        return Mix_PlayChannel(channel, chunk, loops);
    }
    // The mixer's first free channel, as it would pick: the reading must be
    // on the channel before it plays, or its first piece goes uncounted.
    for (int c = MusicChannel + 1; channel < 0 && c < ChannelCount; ++c) {
        if (Mix_Playing(c) == 0) {
            channel = c;
        }
    }
    if (channel < 0) {
        return Mix_PlayChannel(-1, chunk, loops);
    }
    // The effect's own from here: OnEnded, on whichever thread ends the voice, deletes it.
    auto* reading = new Reading{clip, chunk->alen, 0, 0};
    if (Mix_RegisterEffect(channel, OnRead, OnEnded, reading) == 0) {
        delete reading;
        return Mix_PlayChannel(channel, chunk, loops);
    }
    const int playing = Mix_PlayChannel(channel, chunk, loops);
    if (playing < 0) {
        // Ends the reading, as the channel ending would.
        Mix_UnregisterEffect(channel, OnRead);
    }
    return playing;
}

void MixerAudioDevice::OnRead(int, void*, int length, void* at) {
    // The mixer copies each piece before it hands it here, so everything up
    // to the piece's end has been read. The pages let go last time go again
    // too: reading a page maps its neighbours, some behind it.
    Reading& reading = *static_cast<Reading*>(at);
    reading.At += static_cast<std::size_t>(std::max(length, 0));
    if (reading.At >= reading.Size) {
        reading.Clip->LetGo(reading.LetGoFrom - std::min(reading.LetGoFrom, LetGoBytes), reading.Size);
        reading.At = 0;
        reading.LetGoFrom = 0;
    } else if (reading.At - reading.LetGoFrom >= LetGoBytes) {
        reading.Clip->LetGo(reading.LetGoFrom - std::min(reading.LetGoFrom, LetGoBytes), reading.At);
        reading.LetGoFrom = reading.At;
    }
}

void MixerAudioDevice::OnEnded(int, void* at) {
    const auto* reading = static_cast<Reading*>(at);
    reading->Clip->LetGo(0, reading->Size);
    delete reading;
}

int MixerAudioDevice::ChannelOf(Voice voice) const {
    const auto found = mVoiceChannels.find(voice);
    if (found == mVoiceChannels.end()) {
        return -1;
    }
    const int channel = found->second;
    return mChannelVoices[static_cast<std::size_t>(channel)] == voice && Mix_Playing(channel) != 0 ? channel
                                                                                                   : -1;
}

void MixerAudioDevice::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void MixerAudioDevice::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

bool MixerAudioDevice::IsPlaying(Voice voice) const {
    return ChannelOf(voice) >= 0;
}

void MixerAudioDevice::Prune() {
    for (int channel = 0; channel < ChannelCount; ++channel) {
        const std::size_t c = static_cast<std::size_t>(channel);
        if (mChannelVoices[c] != 0 && Mix_Playing(channel) == 0) {
            mVoiceChannels.erase(mChannelVoices[c]);
            mChannelVoices[c] = 0;
            mChannelClips[c] = nullptr;
        }
    }
    for (auto it = mConverted.begin(); it != mConverted.end();) {
        const bool held = it->second.Clip.use_count() > 1;
        const bool sounding =
            std::find(mChannelClips.begin(), mChannelClips.end(), it->first) != mChannelClips.end();
        if (!held && !sounding) {
            Mix_FreeChunk(it->second.Chunk);
            it = mConverted.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine
