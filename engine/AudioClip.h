#pragma once

#include <string>
#include <vector>

namespace Engine {

// A sound the game can play: a name, a length and, when synthesised, its
// samples (interleaved floats in [-1, 1]) for a device that mixes them. A clip
// with no samples still has a length, which is all the headless device needs.
// Shared between sources as std::shared_ptr<const AudioClip>.
class AudioClip {
public:
    AudioClip(std::string name, float durationSeconds);
    // A bad rate or channel count is logged and leaves the clip silent and empty.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);

    const std::string& Name() const { return mName; }
    float Duration() const { return mDuration; }
    bool HasSamples() const { return !mSamples.empty(); }
    const std::vector<float>& Samples() const { return mSamples; }
    int SampleRate() const { return mSampleRate; }
    int Channels() const { return mChannels; }

private:
    std::string mName;
    std::vector<float> mSamples;
    int mSampleRate = 0;
    int mChannels = 0;
    float mDuration = 0.0f;
};

} // namespace Engine
