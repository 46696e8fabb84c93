#include "engine/AudioClip.h"

#include "framework/Log.h"

#include <cmath>

namespace Engine {

AudioClip::AudioClip(std::string name, float durationSeconds)
    : mName(std::move(name)),
      mDuration(std::isfinite(durationSeconds) && durationSeconds > 0.0f ? durationSeconds : 0.0f) {}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels)
    : mName(std::move(name)) {
    if (sampleRate <= 0 || channels <= 0) {
        Game::Utils::Log::Error("[AudioClip] '" + mName + "' has " + std::to_string(sampleRate) + " Hz and " +
                                std::to_string(channels) + " channels; it stays silent");
        return;
    }
    mSamples = std::move(samples);
    mSampleRate = sampleRate;
    mChannels = channels;
    const std::size_t frames = mSamples.size() / static_cast<std::size_t>(channels);
    mDuration = static_cast<float>(static_cast<double>(frames) / sampleRate);
}

} // namespace Engine
