#pragma once

#include "engine/AudioFormat.h"
#include "engine/PixelBuffer.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// A sound the game can play: a name, a length and, when synthesised, its
// samples for a device that mixes them: interleaved floats in [-1, 1] as they
// were made, or bytes already in the form a device plays (shared, e.g. with a
// file mapped read-only, and never copied). A clip with no samples still has
// a length, which is all the headless device needs.
// Shared between sources as std::shared_ptr<const AudioClip>.
class AudioClip {
public:
    AudioClip(std::string name, float durationSeconds);
    // A bad rate or channel count is logged and leaves the clip silent and empty.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);
    // Whole frames of `format`; a piece of a frame at the end is dropped.
    AudioClip(std::string name, PixelBuffer bytes, AudioFormat format);
    // A clip whose samples are still being made: `pending` returns them,
    // waiting for them if need be, the first time the clip's length or
    // samples are asked for (on the thread that plays it).
    using PendingSamples = std::function<std::vector<float>()>;
    AudioClip(std::string name, PendingSamples pending, int sampleRate, int channels = 1);
    using PendingBytes = std::function<PixelBuffer()>;
    AudioClip(std::string name, PendingBytes pending, AudioFormat format);

    const std::string& Name() const { return mName; }
    float Duration() const {
        Settle();
        return mDuration;
    }
    bool HasSamples() const { return !Bytes().empty(); }
    // The float samples of a clip made of floats; empty for one made of bytes.
    const std::vector<float>& Samples() const {
        Settle();
        return mSamples;
    }
    // The samples as they lie, in Format(), whichever way the clip was made.
    std::span<const std::uint8_t> Bytes() const;
    const AudioFormat& Format() const { return mFormat; }
    int SampleRate() const { return mFormat.SampleRate; }
    int Channels() const { return mFormat.Channels; }

private:
    void Settle() const {
        if (mPendingSamples || mPendingBytes) {
            TakePending();
        }
    }
    void TakePending() const;
    void SetSamples(std::vector<float> samples) const;
    void SetBytes(PixelBuffer bytes) const;
    void SetDuration(std::size_t bytes) const;

    std::string mName;
    // Mutable for a pending clip, which is the same sound once its samples come.
    mutable PendingSamples mPendingSamples;
    mutable PendingBytes mPendingBytes;
    mutable std::vector<float> mSamples;
    mutable PixelBuffer mBytes;
    AudioFormat mFormat{0, 0, AudioFormat::Sample::Float32};
    mutable float mDuration = 0.0f;
};

} // namespace Engine
