#pragma once

#include "engine/AudioFormat.h"
#include "engine/IAudioDevice.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine {

// The window's sound output, mixed by SDL2_mixer: every voice plays on a
// mixer channel of its own, one-shots on any free one, looping voices (the
// music) on the channel kept for music while it is free. A clip made in the
// output's own format (PlayedForm) plays straight from its bytes, wherever
// they lie (a mapped file's pages come in as they are played); any other
// clip is converted to the output's format once, when it first plays, and
// the conversion kept while the game holds the clip. A clip that lies in a
// mapped file lets the pages the mixer has read go as it plays (LetGoBytes
// at a time, and the rest when it ends): the music, looping for the whole
// game, holds only the little around where it plays, not all it ever played.
//
// With no sound card (or no audio driver) the device stays closed: Start
// returns 0 and the game plays on in silence. Main thread only.
class MixerAudioDevice : public IAudioDevice {
public:
    // Channels to mix on; the first is kept for music.
    static constexpr int ChannelCount = 32;
    static constexpr int MusicChannel = 0;
    // How much of a clip in a file is read before its pages are let go.
    static constexpr std::size_t LetGoBytes = 64 * 1024;

    // Stereo unless asked for other output channels (tests of other outputs).
    explicit MixerAudioDevice(int outputChannels = 2);
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;
    ~MixerAudioDevice() override;

    bool IsOpen() const { return mOpen; }

    // The output's format when the game's clips can be kept in it (16-bit or
    // float samples whose frames fill the cache's four-byte units); else
    // floats at the output's rate and channels, converted once as each
    // first plays. None while closed.
    std::shared_ptr<const IPlayedForm> PlayedForm() const override { return mPlayedForm; }

    Voice Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    struct Converted {
        std::shared_ptr<const AudioClip> Clip;
        std::vector<std::uint8_t> Bytes;
        Mix_Chunk* Chunk = nullptr;
    };

    // Where the mixer's thread reads a clip that lies in a file, for one
    // voice: made before its channel plays, then the mixer's thread's alone
    // (it ends with the voice, on whichever thread ends that).
    struct Reading {
        std::shared_ptr<const AudioClip> Clip;
        // The clip's length in bytes; how far into it this pass has read, and
        // where its pages were last let go from.
        std::size_t Size = 0;
        std::size_t At = 0;
        std::size_t LetGoFrom = 0;
    };
    // Called by the mixer with each piece of a channel's clip it takes, in
    // order, each within one pass through the clip.
    static void OnRead(int channel, void* stream, int length, void* reading);
    // Called when the channel ends or is halted.
    static void OnEnded(int channel, void* reading);

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    // Plays `chunk` on `channel` (-1: the first free one), followed where the
    // mixer reads it when `clip` lies in a file; the channel, or -1.
    int Play(int channel, Mix_Chunk* chunk, const std::shared_ptr<const AudioClip>& clip, bool loop);
    // The form the game's clips are made in for this output.
    std::shared_ptr<const IPlayedForm> FormToKeep() const;
    // The channel a voice plays on, or -1 once it ended.
    int ChannelOf(Voice voice) const;
    // Frees the conversions of clips nobody else holds and nothing plays.
    void Prune();

    bool mOpen = false;
    int mFrequency = 0;
    std::uint16_t mFormat = 0;
    int mChannels = 0;
    // The output's format as a clip's; none when SDL chose one the game
    // never makes clips in.
    std::optional<AudioFormat> mPlays;
    std::shared_ptr<const IPlayedForm> mPlayedForm;
    std::unordered_map<const AudioClip*, Converted> mConverted;
    // The voice each mixer channel plays, 0 for none.
    std::vector<Voice> mChannelVoices;
    std::vector<const AudioClip*> mChannelClips;
    std::unordered_map<Voice, int> mVoiceChannels;
    Voice mNextVoice = 1;
};

} // namespace Engine
