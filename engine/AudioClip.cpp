/*
 * Holds a clip's audio as float samples or as bytes in a given format, and derives its duration
 * from the amount of data. The data comes at construction or from a pending callback that
 * TakePending runs; both ways end in SetSamples or SetBytes. These are const, so a const clip can
 * still be filled later. For bytes that lie in a mapped file, LetGo releases the pages of a range.
 */
#include "engine/AudioClip.h"

#include "engine/MappedFile.h"
#include "framework/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unistd.h>
#include <utility>

namespace Engine {

// A duration that is NaN, infinite or not positive becomes 0.
AudioClip::AudioClip(std::string name, float durationSeconds)
    : mName(std::move(name)),
      mDuration(std::isfinite(durationSeconds) && durationSeconds > 0.0f ? durationSeconds : 0.0f) {}

namespace {

bool Playable(const std::string& name, const AudioFormat& format) {
    if (!format.Playable()) {
        Game::Utils::Log::Error("[AudioClip] '" + name + "' has " + std::to_string(format.SampleRate) +
                                " Hz and " + std::to_string(format.Channels) + " channels; it stays silent");
        return false;
    }
    return true;
}

AudioFormat Floats(int sampleRate, int channels) {
    return {sampleRate, channels, AudioFormat::Sample::Float32};
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : mName(std::move(name)) {
    if (!Playable(mName, Floats(sampleRate, channels))) {
        return;
    }
    // The format must be set before the samples, because SetDuration divides by its frame size and
    // rate.
    mFormat = Floats(sampleRate, channels);
    SetSamples(std::move(samples));
}

AudioClip::AudioClip(std::string name, PixelBuffer bytes, AudioFormat format)
    : AudioClip(std::move(name), PlayedBytes{std::move(bytes), nullptr}, format) {}

AudioClip::AudioClip(std::string name, PlayedBytes bytes, AudioFormat format) : mName(std::move(name)) {
    if (!Playable(mName, format)) {
        return;
    }
    mFormat = format;
    SetBytes(std::move(bytes));
}

// Only stores the callback; the duration is worked out when TakePending runs it. An empty callback
// leaves the clip without data and logs nothing.
AudioClip::AudioClip(std::string name, PendingSamples pending, int sampleRate, int channels)
    : mName(std::move(name)) {
    if (!Playable(mName, Floats(sampleRate, channels)) || !pending) {
        return;
    }
    mFormat = Floats(sampleRate, channels);
    mPendingSamples = std::move(pending);
}

AudioClip::AudioClip(std::string name, PendingBytes pending, AudioFormat format) : mName(std::move(name)) {
    if (!Playable(mName, format) || !pending) {
        return;
    }
    mFormat = format;
    mPendingBytes = std::move(pending);
}

std::span<const std::uint8_t> AudioClip::Bytes() const {
    Settle();
    if (!mSamples.empty()) {
        const std::size_t whole = mSamples.size() * sizeof(float);
        // The view is cut to whole frames while mSamples keeps its tail: 20 bytes with 8-byte
        // frames give 16. It points into the clip's own storage.
        return {reinterpret_cast<const std::uint8_t*>(mSamples.data()),
                whole - whole % mFormat.BytesPerFrame()};
    }
    return {mBytes.data(), mBytes.size()};
}

// One of the two callbacks must be set, since the else branch calls its own without a test. The
// exchange empties the member before the call, so whatever the callback captured is dropped when
// this returns.
void AudioClip::TakePending() const {
    if (mPendingSamples) {
        const PendingSamples pending = std::exchange(mPendingSamples, nullptr);
        SetSamples(pending());
    } else {
        const PendingBytes pending = std::exchange(mPendingBytes, nullptr);
        SetBytes(pending());
    }
}

void AudioClip::SetSamples(std::vector<float> samples) const {
    mSamples = std::move(samples);
    SetDuration(mSamples.size() * sizeof(float));
}

// Takes byte offsets into the clip. With 4096-byte pages and 20000 bytes starting at address
// 10000, the clip's whole pages run from 12288 to 28672, and LetGo(0, 10000) releases 12288 to
// 16384. Both offsets round down, so the page holding `to` stays until a following call starts
// from there.
void AudioClip::LetGo(std::size_t from, std::size_t to) const {
    if (mFile == nullptr || mBytes.empty()) {
        return;
    }
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(mBytes.data());
    const auto down = [page](std::uintptr_t at) { return at / page * page; };
    // Only pages wholly the clip's: the first and last may hold a neighbour
    // in the file, which may be playing.
    const std::uintptr_t first = down(start + page - 1);
    const std::uintptr_t last = down(start + mBytes.size());
    const std::uintptr_t begin = std::max(first, down(start + std::min(from, mBytes.size())));
    const std::uintptr_t end = std::min(last, down(start + std::min(to, mBytes.size())));
    const auto file = reinterpret_cast<std::uintptr_t>(mFile->Data());
    // Testing the order first keeps the unsigned subtraction from wrapping. The range must also
    // lie inside the mapping, as Release gets an offset from the file's start.
    if (end > begin && begin >= file && end <= file + mFile->Size()) {
        mFile->Release(begin - file, end - begin);
    }
}

void AudioClip::SetBytes(PlayedBytes played) const {
    mFile = std::move(played.File);
    PixelBuffer bytes = std::move(played.Bytes);
    const std::size_t whole = bytes.size() - bytes.size() % mFormat.BytesPerFrame();
    if (whole != bytes.size()) {
        Game::Utils::Log::Warning("[AudioClip] '" + mName + "' ends in a piece of a frame; it is left out");
        // The pointer is read before the buffer is moved into its shared holder. The new buffer
        // covers the first `whole` bytes of the same data: 1003 bytes with 4-byte frames become
        // 1000.
        const std::uint8_t* data = bytes.data();
        bytes = PixelBuffer(std::make_shared<const PixelBuffer>(std::move(bytes)), data, whole);
    }
    mBytes = std::move(bytes);
    SetDuration(whole);
}

void AudioClip::SetDuration(std::size_t bytes) const {
    // Integer division drops a partial frame, in line with what Bytes returns. For example, 88200
    // bytes of 4-byte frames are 22050 frames, or 0.5 s at 44100 Hz.
    const std::size_t frames = bytes / mFormat.BytesPerFrame();
    mDuration = static_cast<float>(static_cast<double>(frames) / mFormat.SampleRate);
}

} // namespace Engine
