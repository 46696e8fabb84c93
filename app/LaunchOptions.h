#pragma once

#include <optional>
#include <string>

namespace App {

// What the command line asked for.
struct LaunchOptions {
    std::optional<std::string> DataDir;
    bool Headless = false;
    double Seconds = 10.0;
};

} // namespace App
