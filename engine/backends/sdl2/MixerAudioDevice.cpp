#include "engine/backends/sdl2/MixerAudioDevice.h"

#include "engine/AudioClip.h"
#include "framework/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

constexpr int OutputFrequency = 48000;
// About 21 ms at 48 kHz: short enough that a click sounds with the tap.
constexpr int OutputChunkFrames = 1024;

int MixerVolume(float volume) {
    const float clamped = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

} // namespace

MixerAudioDevice::MixerAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Game::Utils::Log::Warning(std::string("[MixerAudioDevice] no audio (") + SDL_GetError() +
                                  "); the game plays silently");
        return;
    }
    if (Mix_OpenAudio(OutputFrequency, AUDIO_S16SYS, 2, OutputChunkFrames) != 0) {
        Game::Utils::Log::Warning(std::string("[MixerAudioDevice] no audio output (") + Mix_GetError() +
                                  "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_QuerySpec(&mFrequency, &mFormat, &mChannels);
    Mix_AllocateChannels(ChannelCount);
    // One-shots (channel -1) never take the music's channel.
    Mix_ReserveChannels(MusicChannel + 1);
    mChannelVoices.assign(ChannelCount, 0);
    mChannelClips.assign(ChannelCount, nullptr);
    mOpen = true;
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

std::optional<std::vector<std::uint8_t>> MixerAudioDevice::Convert(const AudioClip& clip) const {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(), mFormat,
                           static_cast<Uint8>(mChannels), mFrequency);
    if (stream == nullptr) {
        Game::Utils::Log::Error("[MixerAudioDevice] cannot convert '" + clip.Name() + "' (" +
                                std::to_string(clip.Channels()) + " channels, " +
                                std::to_string(clip.SampleRate()) + " Hz): " + SDL_GetError());
        return std::nullopt;
    }
    // In pieces, taking out what each piece made: converting the whole clip
    // at once needs a buffer several times the clip (eight times for the
    // music, 22 MB for 3 MB of sound).
    std::vector<std::uint8_t> out;
    const std::vector<float>& samples = clip.Samples();
    const auto drain = [&out, stream] {
        const int available = SDL_AudioStreamAvailable(stream);
        if (available <= 0) {
            return true;
        }
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(available));
        const int got = SDL_AudioStreamGet(stream, out.data() + at, available);
        out.resize(at + static_cast<std::size_t>(std::max(got, 0)));
        return got >= 0;
    };
    bool ok = true;
    for (std::size_t at = 0; ok && at < samples.size(); at += ConvertPieceSamples) {
        const std::size_t count = std::min(ConvertPieceSamples, samples.size() - at);
        ok = SDL_AudioStreamPut(stream, samples.data() + at, static_cast<int>(count * sizeof(float))) == 0 &&
             drain();
    }
    ok = ok && SDL_AudioStreamFlush(stream) == 0 && drain();
    SDL_FreeAudioStream(stream);
    if (!ok) {
        Game::Utils::Log::Error("[MixerAudioDevice] converting '" + clip.Name() +
                                "' failed: " + SDL_GetError());
        return std::nullopt;
    }
    out.shrink_to_fit();
    return out;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = mConverted.find(clip.get()); found != mConverted.end()) {
        return found->second.Chunk;
    }
    std::optional<std::vector<std::uint8_t>> bytes = Convert(*clip);
    if (!bytes) {
        return nullptr;
    }
    Converted converted;
    converted.Clip = clip;
    converted.Bytes = std::move(*bytes);
    // The chunk points into our buffer; the buffer lives as long as the chunk.
    converted.Chunk = Mix_QuickLoad_RAW(converted.Bytes.data(), static_cast<Uint32>(converted.Bytes.size()));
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
    int channel = -1;
    if (loop && Mix_Playing(MusicChannel) == 0) {
        channel = Mix_PlayChannel(MusicChannel, chunk, -1);
    } else {
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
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
