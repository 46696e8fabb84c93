#include "engine/AudioClip.h"

#include "framework/Log.h"

#include <cmath>
#include <utility>

namespace Engine {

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
    mFormat = Floats(sampleRate, channels);
    SetSamples(std::move(samples));
}

AudioClip::AudioClip(std::string name, PixelBuffer bytes, AudioFormat format) : mName(std::move(name)) {
    if (!Playable(mName, format)) {
        return;
    }
    mFormat = format;
    SetBytes(std::move(bytes));
}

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
        return {reinterpret_cast<const std::uint8_t*>(mSamples.data()),
                whole - whole % mFormat.BytesPerFrame()};
    }
    return {mBytes.data(), mBytes.size()};
}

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

void AudioClip::SetBytes(PixelBuffer bytes) const {
    const std::size_t whole = bytes.size() - bytes.size() % mFormat.BytesPerFrame();
    if (whole != bytes.size()) {
        Game::Utils::Log::Warning("[AudioClip] '" + mName + "' ends in a piece of a frame; it is left out");
        const std::uint8_t* data = bytes.data();
        bytes = PixelBuffer(std::make_shared<const PixelBuffer>(std::move(bytes)), data, whole);
    }
    mBytes = std::move(bytes);
    SetDuration(whole);
}

void AudioClip::SetDuration(std::size_t bytes) const {
    const std::size_t frames = bytes / mFormat.BytesPerFrame();
    mDuration = static_cast<float>(static_cast<double>(frames) / mFormat.SampleRate);
}

} // namespace Engine
