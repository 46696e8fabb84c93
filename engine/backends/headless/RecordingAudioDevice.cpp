/*
 * Keeps a list of voices in place of sound. Start appends a record and hands back its number, Stop
 * and SetVolume edit that record while the voice still sounds, and whether it does is worked out
 * from the clock when asked, with no update per frame. Playing and Find return pointers into the
 * list, which hold only until the next Start or Clear.
 */
#include "engine/backends/headless/RecordingAudioDevice.h"

#include "engine/AudioClip.h"
#include "engine/Clock.h"

#include <algorithm>
#include <utility>

namespace Engine {

const std::string& RecordingAudioDevice::Record::ClipName() const {
    return Clip->Name();
}

RecordingAudioDevice::RecordingAudioDevice(const Clock& clock) : mClock(clock) {}

IAudioDevice::Voice RecordingAudioDevice::Start(std::shared_ptr<const AudioClip> clip, float volume,
                                                bool loop) {
    // Real voices are numbered from 1, so 0 matches no record later.
    if (!clip) {
        return 0;
    }
    Record record;
    // Clear does not reset the numbering, so a voice from before it is not found, rather than
    // taken for a newer one.
    record.Id = mNextVoice++;
    record.Clip = std::move(clip);
    record.StartedAt = mClock.Time();
    record.StartFrame = mClock.FrameCount();
    record.Loop = loop;
    record.StartVolume = volume;
    record.Volume = volume;
    mRecords.push_back(std::move(record));
    return mRecords.back().Id;
}

void RecordingAudioDevice::Stop(Voice voice) {
    Record* record = FindMutable(voice);
    // A voice that ran out by itself keeps StoppedAt empty, even if it is stopped afterwards.
    if (record != nullptr && Sounding(*record)) {
        record->StoppedAt = mClock.Time();
    }
}

void RecordingAudioDevice::SetVolume(Voice voice, float volume) {
    Record* record = FindMutable(voice);
    if (record != nullptr && Sounding(*record) && record->Volume != volume) {
        record->Volume = volume;
        record->VolumeChanges.push_back({mClock.Time(), volume});
    }
}

bool RecordingAudioDevice::IsPlaying(Voice voice) const {
    const Record* record = Find(voice);
    return record != nullptr && Sounding(*record);
}

bool RecordingAudioDevice::Sounding(const Record& record) const {
    if (record.StoppedAt) {
        return false;
    }
    // The end is exclusive: a 2 second clip started at 10 still sounds at 11.9 and is over at 12.
    return record.Loop || mClock.Time() < record.StartedAt + static_cast<double>(record.Clip->Duration());
}

std::vector<const RecordingAudioDevice::Record*> RecordingAudioDevice::Playing() const {
    std::vector<const Record*> playing;
    for (const Record& record : mRecords) {
        if (Sounding(record)) {
            playing.push_back(&record);
        }
    }
    return playing;
}

const RecordingAudioDevice::Record* RecordingAudioDevice::Find(Voice voice) const {
    // Voices are numbered in start order, so the list is sorted by id.
    const auto it = std::lower_bound(mRecords.begin(), mRecords.end(), voice,
                                     [](const Record& r, Voice v) { return r.Id < v; });
    // The search gives the first id not below the one asked for, so a match must still be checked.
    return it != mRecords.end() && it->Id == voice ? &*it : nullptr;
}

RecordingAudioDevice::Record* RecordingAudioDevice::FindMutable(Voice voice) {
    // The list is not const in this method, so taking away the const that Find added is allowed.
    return const_cast<Record*>(std::as_const(*this).Find(voice));
}

int RecordingAudioDevice::StartCount(std::string_view clipName) const {
    return static_cast<int>(std::count_if(mRecords.begin(), mRecords.end(), [clipName](const Record& r) {
        return r.Clip->Name() == clipName;
    }));
}

} // namespace Engine
