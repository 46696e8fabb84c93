#pragma once

#include "engine/IPlayedForm.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// The form SDL2_mixer's output plays clips in, and SDL's conversion into it:
// the one the mixer uses for a clip in any other form, so a clip made ahead
// in this form sounds sample for sample as it would have.
class MixerPlayedForm : public IPlayedForm {
public:
    explicit MixerPlayedForm(AudioFormat format);

    const AudioFormat& Format() const override { return mFormat; }
    std::optional<std::vector<std::uint8_t>> FromFloats(std::span<const float> samples,
                                                        const AudioFormat& from) const override;
    bool FromFloatsInPieces(std::span<const float> samples, const AudioFormat& from,
                            const std::function<bool(std::span<const std::uint8_t>)>& take) const override;

    // SDL's sample format for `type`.
    static std::uint16_t SdlFormat(AudioFormat::Sample type);
    // The game's name for SDL's sample format; none for one it never makes.
    static std::optional<AudioFormat::Sample> SampleOf(std::uint16_t sdlFormat);
    // `bytes` (whole frames of `from`) in `to` (SDL's format `toSdlFormat`);
    // none (logged under `name`) when SDL cannot convert them.
    static std::optional<std::vector<std::uint8_t>>
    Convert(const std::string& name, std::span<const std::uint8_t> bytes, const AudioFormat& from,
            std::uint16_t toSdlFormat, int toChannels, int toRate);
    // The same, handed to `take` a piece at a time; false as Convert's none,
    // or when `take` refuses a piece.
    static bool ConvertInPieces(const std::string& name, std::span<const std::uint8_t> bytes,
                                const AudioFormat& from, std::uint16_t toSdlFormat, int toChannels,
                                int toRate, const std::function<bool(std::span<const std::uint8_t>)>& take);

private:
    // Samples in a piece of a clip's conversion.
    static constexpr std::size_t ConvertPieceSamples = 16384;
    // Frames beyond the rate change's share kept room for: the resampler's
    // rounding and what it holds back until the end.
    static constexpr std::uint64_t ReserveSlackFrames = 1024;

    AudioFormat mFormat;
};

} // namespace Engine
