#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tools {

// Writes RGBA8 pixels (rows from the top) as a PNG, so the generated art can
// be looked at. The contact-sheet tool's only: the game itself never writes
// images.
class PngFile {
public:
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
};

} // namespace Tools
