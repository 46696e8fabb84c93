#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

// Writes RGBA8 pixels (rows from the top) as a PNG, so a picture made in a
// test can be looked at. Test code only: the game itself never writes images.
class PngFile {
public:
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
};

} // namespace Testing
