#pragma once

#include "framework/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

// Collects every log line written while it lives.
class LogCapture {
public:
    struct Line {
        Game::Utils::LogLevel Level;
        std::string Text;
    };

    LogCapture();

    std::vector<Line> Lines() const;
    // True when some line contains `fragment`.
    bool Contains(const std::string& fragment) const;
    int Count(const std::string& fragment) const;

private:
    mutable std::mutex mMutex;
    std::vector<Line> mLines;
    Game::Utils::Log::Subscription mSubscription;
};

} // namespace Testing
