#pragma once

#include "engine/AudioFormat.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

// The form a sound output plays clips in as they are, and its own way of
// bringing synthesised floats into that form, so a clip can be made (and
// kept) ready to play and the output reads it where it lies, converting
// nothing. Holds only the format: any thread may use it, and it may outlive
// the output it came from.
class IPlayedForm {
public:
    virtual ~IPlayedForm() = default;

    virtual const AudioFormat& Format() const = 0;
    // `samples` (interleaved floats, `from`'s rate and channels) in Format(),
    // sample for sample what the output would have played of them; none
    // (logged) when they cannot be converted.
    virtual std::optional<std::vector<std::uint8_t>> FromFloats(std::span<const float> samples,
                                                                const AudioFormat& from) const = 0;
    // The same bytes handed to `take` piece by piece as they are made, so a
    // long clip need not be held whole; false when they cannot be converted
    // (logged) or when `take` refuses a piece.
    virtual bool FromFloatsInPieces(std::span<const float> samples, const AudioFormat& from,
                                    const std::function<bool(std::span<const std::uint8_t>)>& take) const = 0;
};

} // namespace Engine
