#pragma once

#include <optional>
#include <string>

namespace App {

// What the command line asked for.
struct LaunchOptions {
    std::optional<std::string> DataDir;
    bool Headless = false;
    double Seconds = 10.0;
    // The window: frames to run before quitting; 0 runs until it is closed.
    int Frames = 0;
    // The window: where to write the last frame as a PNG.
    std::optional<std::string> Screenshot;
};

} // namespace App
