#pragma once

#include <functional>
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
    // A clip whose samples are still being made: `pending` returns them,
    // waiting for them if need be, the first time the clip's length or
    // samples are asked for (on the thread that plays it).
    using PendingSamples = std::function<std::vector<float>()>;
    AudioClip(std::string name, PendingSamples pending, int sampleRate, int channels = 1);

    const std::string& Name() const { return mName; }
    float Duration() const {
        Settle();
        return mDuration;
    }
    bool HasSamples() const {
        Settle();
        return !mSamples.empty();
    }
    const std::vector<float>& Samples() const {
        Settle();
        return mSamples;
    }
    int SampleRate() const { return mSampleRate; }
    int Channels() const { return mChannels; }

private:
    void Settle() const {
        if (mPending) {
            TakePending();
        }
    }
    void TakePending() const;
    void SetSamples(std::vector<float> samples) const;

    std::string mName;
    // Mutable for a pending clip, which is the same sound once its samples come.
    mutable PendingSamples mPending;
    mutable std::vector<float> mSamples;
    int mSampleRate = 0;
    int mChannels = 0;
    mutable float mDuration = 0.0f;
};

} // namespace Engine
