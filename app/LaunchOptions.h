#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
    // The window: its size in points (0 for the default) and whether it
    // opens full screen.
    int WindowWidth = 0;
    int WindowHeight = 0;
    bool Fullscreen = false;
    // The window shows the SDK test panel instead of the game.
    bool SdkPanel = false;
    // The game was opened from the reminder with this alias name.
    std::optional<std::string> OpenedFromNotification;

    // "WIDTHxHEIGHT", both positive; none for anything else.
    static std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text);
};

} // namespace App
