#include "engine/AudioClip.h"

#include "framework/Log.h"

#include <cmath>
#include <utility>

namespace Engine {

AudioClip::AudioClip(std::string name, float durationSeconds)
    : mName(std::move(name)),
      mDuration(std::isfinite(durationSeconds) && durationSeconds > 0.0f ? durationSeconds : 0.0f) {}

namespace {

bool Playable(const std::string& name, int sampleRate, int channels) {
    if (sampleRate <= 0 || channels <= 0) {
        Game::Utils::Log::Error("[AudioClip] '" + name + "' has " + std::to_string(sampleRate) + " Hz and " +
                                std::to_string(channels) + " channels; it stays silent");
        return false;
    }
    return true;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : mName(std::move(name)) {
    if (!Playable(mName, sampleRate, channels)) {
        return;
    }
    mSampleRate = sampleRate;
    mChannels = channels;
    SetSamples(std::move(samples));
}

AudioClip::AudioClip(std::string name, PendingSamples pending, int sampleRate, int channels)
    : mName(std::move(name)) {
    if (!Playable(mName, sampleRate, channels) || !pending) {
        return;
    }
    mSampleRate = sampleRate;
    mChannels = channels;
    mPending = std::move(pending);
}

void AudioClip::TakePending() const {
    const PendingSamples pending = std::exchange(mPending, nullptr);
    SetSamples(pending());
}

void AudioClip::SetSamples(std::vector<float> samples) const {
    mSamples = std::move(samples);
    const std::size_t frames = mSamples.size() / static_cast<std::size_t>(mChannels);
    mDuration = static_cast<float>(static_cast<double>(frames) / mSampleRate);
}

} // namespace Engine
