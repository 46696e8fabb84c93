#pragma once

#include "engine/Color.h"

#include <optional>
#include <string>

namespace Engine {

// A stretch of text drawn in one style. Line breaks inside are always '\n'.
struct TextRun {
    std::string Text;
    // From a <color> tag; none draws in the label's own colour.
    std::optional<Color> TagColor;
    bool Bold = false;

    bool operator==(const TextRun&) const = default;
};

} // namespace Engine
