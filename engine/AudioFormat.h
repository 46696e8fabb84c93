#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

// How a clip's bytes are laid out: frames of `Channels` interleaved samples,
// `SampleRate` frames a second, each sample a float in [-1, 1] or a signed
// 16-bit integer in native byte order.
struct AudioFormat {
    enum class Sample : std::uint8_t { Float32, Signed16 };

    int SampleRate = 0;
    int Channels = 0;
    Sample Type = Sample::Float32;

    std::size_t BytesPerSample() const { return Type == Sample::Signed16 ? 2 : 4; }
    std::size_t BytesPerFrame() const { return BytesPerSample() * static_cast<std::size_t>(Channels); }
    bool Playable() const { return SampleRate > 0 && Channels > 0; }
    // "signed 16-bit, 2 channels, 48000 Hz": for logs, and to key what is
    // kept in this format.
    std::string Describe() const {
        return std::string(Type == Sample::Signed16 ? "signed 16-bit" : "float") + ", " +
               std::to_string(Channels) + (Channels == 1 ? " channel, " : " channels, ") +
               std::to_string(SampleRate) + " Hz";
    }

    friend bool operator==(const AudioFormat&, const AudioFormat&) = default;
};

} // namespace Engine
