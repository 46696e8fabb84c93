#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;
class IPlayedForm;

// What a backend's sound output offers the audio sources: voices that play a
// clip once or in a loop at a volume that may change while they sound. The
// SDL2 backend mixes them with SDL2_mixer; the headless one records them.
// Main thread only.
class IAudioDevice {
public:
    // Names one playing sound; 0 names none.
    using Voice = std::uint64_t;

    virtual ~IAudioDevice() = default;

    // The form clips made for this device play in without being converted
    // (kept that way, they are played where they lie); none when the device
    // takes clips as they are made (no output, or the headless recorder).
    virtual std::shared_ptr<const IPlayedForm> PlayedForm() const { return nullptr; }

    // Starts `clip` at `volume` (0–1). Returns 0 when the device cannot play it
    // (no output, no samples): the game simply stays silent.
    virtual Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    // A voice that already ended, or 0, is ignored.
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // False once the voice played to its end or was stopped.
    virtual bool IsPlaying(Voice voice) const = 0;
};

} // namespace Engine
