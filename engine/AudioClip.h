#pragma once

#include "engine/AudioFormat.h"
#include "engine/PixelBuffer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class MappedFile;

// A sound the game can play: a name, a length and, when synthesised, its
// samples for a device that mixes them: interleaved floats in [-1, 1] as they
// were made, or bytes already in the form a device plays (shared, e.g. with a
// file mapped read-only, and never copied). A clip with no samples still has
// a length, which is all the headless device needs. A clip whose bytes lie in
// a mapped file can let the pages already played go (LetGo): they are read
// back from the file when it plays again, so a long clip is not all resident
// for having been played once.
// Shared between sources as std::shared_ptr<const AudioClip>.
class AudioClip {
public:
    AudioClip(std::string name, float durationSeconds);
    // A bad rate or channel count is logged and leaves the clip silent and empty.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);
    // Bytes in a device's form, and the mapped file they lie in, if they do.
    struct PlayedBytes {
        PixelBuffer Bytes;
        std::shared_ptr<const MappedFile> File;
    };
    // Whole frames of `format`; a piece of a frame at the end is dropped.
    AudioClip(std::string name, PixelBuffer bytes, AudioFormat format);
    AudioClip(std::string name, PlayedBytes bytes, AudioFormat format);
    // A clip whose samples are still being made: `pending` returns them,
    // waiting for them if need be, the first time the clip's length or
    // samples are asked for (on the thread that plays it).
    using PendingSamples = std::function<std::vector<float>()>;
    AudioClip(std::string name, PendingSamples pending, int sampleRate, int channels = 1);
    using PendingBytes = std::function<PlayedBytes()>;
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
    // The bytes lie in a mapped file (only those may be let go).
    bool LiesInFile() const {
        Settle();
        return mFile != nullptr;
    }
    // Lets go of the pages of Bytes() [from, to) touches that hold nothing
    // but this clip's bytes, save the one `to` falls in (still being read):
    // for bytes that lie in a file only, else nothing. Safe on the thread
    // that mixes the clip, once Bytes() was taken; a page let go is read back
    // from the file if anything reads it again.
    void LetGo(std::size_t from, std::size_t to) const;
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
    void SetBytes(PlayedBytes bytes) const;
    void SetDuration(std::size_t bytes) const;

    std::string mName;
    // Mutable for a pending clip, which is the same sound once its samples come.
    mutable PendingSamples mPendingSamples;
    mutable PendingBytes mPendingBytes;
    mutable std::vector<float> mSamples;
    mutable PixelBuffer mBytes;
    mutable std::shared_ptr<const MappedFile> mFile;
    AudioFormat mFormat{0, 0, AudioFormat::Sample::Float32};
    mutable float mDuration = 0.0f;
};

} // namespace Engine
