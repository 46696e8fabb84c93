/*
 * Turns sound samples into the format the mixer plays, by way of an SDL audio stream. Every
 * conversion ends in ConvertInPieces, which feeds the stream and hands on what comes out; Convert
 * gathers those pieces into one buffer, and the two float methods fix the target to the object's
 * own format. Each call makes and frees its own stream, so calls share only the format, which is
 * set at construction.
 */
#include "engine/backends/sdl2/MixerPlayedForm.h"

#include "framework/Log.h"

#include <SDL.h>
#include <algorithm>

namespace Engine {

// The output rate is one above the input's so that the stream needs a resampler too, and that
// choice is also made here.
MixerPlayedForm::MixerPlayedForm(AudioFormat format) : mFormat(format) {
    // SDL picks its converters the first time a stream is made, unguarded:
    // made once here, on the main thread, before sounds are made on others.
    SDL_FreeAudioStream(SDL_NewAudioStream(AUDIO_F32SYS, 1, format.SampleRate, SdlFormat(format.Type),
                                           static_cast<Uint8>(format.Channels), format.SampleRate + 1));
}

std::uint16_t MixerPlayedForm::SdlFormat(AudioFormat::Sample type) {
    return type == AudioFormat::Sample::Signed16 ? AUDIO_S16SYS : AUDIO_F32SYS;
}

// Only the machine's own byte order matches. For anything else the device's mPlays stays empty, so
// it converts each clip it plays.
std::optional<AudioFormat::Sample> MixerPlayedForm::SampleOf(std::uint16_t sdlFormat) {
    if (sdlFormat == AUDIO_S16SYS) {
        return AudioFormat::Sample::Signed16;
    }
    if (sdlFormat == AUDIO_F32SYS) {
        return AudioFormat::Sample::Float32;
    }
    return std::nullopt;
}

namespace {

// A view, not a copy: it holds only while the floats do.
std::span<const std::uint8_t> BytesOf(std::span<const float> samples) {
    return {reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size_bytes()};
}

} // namespace

// `from` must say Float32, as the stream reads the raw bytes by that type.
std::optional<std::vector<std::uint8_t>> MixerPlayedForm::FromFloats(std::span<const float> samples,
                                                                     const AudioFormat& from) const {
    return Convert("synthesised sound", BytesOf(samples), from, SdlFormat(mFormat.Type), mFormat.Channels,
                   mFormat.SampleRate);
}

bool MixerPlayedForm::FromFloatsInPieces(
    std::span<const float> samples, const AudioFormat& from,
    const std::function<bool(std::span<const std::uint8_t>)>& take) const {
    return ConvertInPieces("synthesised sound", BytesOf(samples), from, SdlFormat(mFormat.Type),
                           mFormat.Channels, mFormat.SampleRate, take);
}

std::optional<std::vector<std::uint8_t>>
MixerPlayedForm::Convert(const std::string& name, std::span<const std::uint8_t> bytes,
                         const AudioFormat& from, std::uint16_t toSdlFormat, int toChannels, int toRate) {
    // The output has room for what the rate change makes, and some, so the
    // music's few megabytes are not grown (and copied) again and again.
    const std::uint64_t framesIn = bytes.size() / from.BytesPerFrame();
    // One second from 44100 to 48000 Hz gives 48000 + 1024 = 49024 frames, or 196096 bytes in
    // 16-bit stereo. The product is 64-bit because two seconds would already overflow an int.
    const std::uint64_t framesOut =
        framesIn * static_cast<std::uint64_t>(toRate) / static_cast<std::uint64_t>(from.SampleRate) +
        ReserveSlackFrames;
    const std::size_t bytesPerFrame =
        static_cast<std::size_t>(toChannels) * static_cast<std::size_t>(SDL_AUDIO_BITSIZE(toSdlFormat) / 8);
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(framesOut) * bytesPerFrame);
    const bool converted = ConvertInPieces(name, bytes, from, toSdlFormat, toChannels, toRate,
                                           [&out](std::span<const std::uint8_t> piece) {
                                               // Copied at once, since the next piece overwrites
                                               // the buffer behind this one.
                                               out.insert(out.end(), piece.begin(), piece.end());
                                               return true;
                                           });
    if (!converted) {
        return std::nullopt;
    }
    // Only a room grown past the estimate is worth a copy to give back.
    if (out.capacity() - out.size() > 2 * ReserveSlackFrames * bytesPerFrame) {
        // In 16-bit stereo the limit is 8192 bytes, so the usual slack of about 4096 stays.
        out.shrink_to_fit();
    }
    return out;
}

bool MixerPlayedForm::ConvertInPieces(const std::string& name, std::span<const std::uint8_t> bytes,
                                      const AudioFormat& from, std::uint16_t toSdlFormat, int toChannels,
                                      int toRate,
                                      const std::function<bool(std::span<const std::uint8_t>)>& take) {
    SDL_AudioStream* stream =
        SDL_NewAudioStream(SdlFormat(from.Type), static_cast<Uint8>(from.Channels), from.SampleRate,
                           toSdlFormat, static_cast<Uint8>(toChannels), toRate);
    if (stream == nullptr) {
        Game::Utils::Log::Error("[MixerAudioDevice] cannot convert '" + name + "' (" + from.Describe() +
                                "): " + SDL_GetError());
        return false;
    }
    // In pieces, taking out what each piece made: converting the whole clip
    // at once needs a buffer several times the clip (eight times for the
    // music, 22 MB for 3 MB of sound).
    std::vector<std::uint8_t> made;
    // Tells a refusal by `take` from an SDL failure; only the latter is logged.
    bool refused = false;
    const auto drain = [&] {
        const int available = SDL_AudioStreamAvailable(stream);
        // Nothing ready is no failure: the resampler may be waiting for more input.
        if (available <= 0) {
            return true;
        }
        made.resize(static_cast<std::size_t>(available));
        const int got = SDL_AudioStreamGet(stream, made.data(), available);
        if (got < 0) {
            return false;
        }
        refused = !take(std::span<const std::uint8_t>(made.data(), static_cast<std::size_t>(got)));
        return !refused;
    };
    // 32768 bytes for 16-bit samples, 65536 for floats.
    const std::size_t piece = ConvertPieceSamples * from.BytesPerSample();
    bool ok = true;
    for (std::size_t at = 0; ok && at < bytes.size(); at += piece) {
        const std::size_t count = std::min(piece, bytes.size() - at);
        ok = SDL_AudioStreamPut(stream, bytes.data() + at, static_cast<int>(count)) == 0 && drain();
    }
    // The flush releases what the resampler held back; without it the sound's end would be
    // missing.
    ok = ok && SDL_AudioStreamFlush(stream) == 0 && drain();
    SDL_FreeAudioStream(stream);
    if (!ok && !refused) {
        Game::Utils::Log::Error("[MixerAudioDevice] converting '" + name + "' failed: " + SDL_GetError());
    }
    // On false, `take` may already have had earlier pieces, so the caller must drop them, as
    // Convert does. Empty input gives true.
    return ok;
}

} // namespace Engine
