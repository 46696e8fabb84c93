#pragma once

#include "engine/IAudioDevice.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip;
class Clock;

// The headless sound output: plays nothing and writes down every voice (what,
// when, how loud, looped, when it stopped) so tests can read what a player
// would have heard. Times are the game clock's (Clock::Time, seconds); a voice
// that does not loop ends when the clock passes its start plus the clip's
// length. The clock must outlive the device.
class RecordingAudioDevice : public IAudioDevice {
public:
    struct VolumeChange {
        double At;
        float Volume;
    };

    struct Record {
        Voice Id = 0;
        std::shared_ptr<const AudioClip> Clip;
        double StartedAt = 0.0;
        std::uint64_t StartFrame = 0;
        bool Loop = false;
        float StartVolume = 0.0f;
        // Now, or when it stopped.
        float Volume = 0.0f;
        // Every SetVolume after the start, in order.
        std::vector<VolumeChange> VolumeChanges;
        // Set by Stop on a voice still sounding.
        std::optional<double> StoppedAt;

        const std::string& ClipName() const;
    };

    explicit RecordingAudioDevice(const Clock& clock);

    Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

    // Every voice ever started, oldest first.
    const std::vector<Record>& Records() const { return mRecords; }
    // The voices sounding now.
    std::vector<const Record*> Playing() const;
    const Record* Find(Voice voice) const;
    // How many times a clip of this name was started.
    int StartCount(std::string_view clipName) const;
    void Clear() { mRecords.clear(); }

private:
    bool Sounding(const Record& record) const;
    Record* FindMutable(Voice voice);

    const Clock& mClock;
    std::vector<Record> mRecords;
    Voice mNextVoice = 1;
};

} // namespace Engine
