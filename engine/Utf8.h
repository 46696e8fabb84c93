#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// Text is UTF-8 everywhere; the game counts and cuts it by code point (a
// typewriter effect shows one more each tick). A byte that does not start a
// well-formed sequence counts as one code point on its own, so broken text
// is shown, never cut inside a sequence or read past its end.
class Utf8 {
public:
    static std::size_t CodePointCount(std::string_view text);
    // The first `count` code points (all of the text when it has fewer).
    static std::string_view Prefix(std::string_view text, std::size_t count);
    // The length in bytes of the code point that starts at text[0]; 0 for
    // empty text.
    static std::size_t SequenceLength(std::string_view text);
};

} // namespace Engine
