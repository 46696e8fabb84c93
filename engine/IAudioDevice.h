#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

class AudioClip;

// What a backend's sound output offers the audio sources: voices that play a
// clip once or in a loop at a volume that may change while they sound. The
// SDL2 backend mixes them with SDL2_mixer; the headless one records them.
// Main thread only.
class IAudioDevice {
public:
    // Names one playing sound; 0 names none.
    using Voice = std::uint64_t;

    virtual ~IAudioDevice() = default;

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
