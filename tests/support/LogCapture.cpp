/*
 * Subscribes to the log on construction and stores each line under a mutex that the readers also
 * take, so lines may come from other threads.
 */
#include "support/LogCapture.h"

namespace Testing {

LogCapture::LogCapture()
    : mSubscription(Game::Utils::Log::Subscribe([this](Game::Utils::LogLevel level, const std::string& text) {
          std::lock_guard lock(mMutex);
          mLines.push_back({level, text});
      })) {}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mMutex);
    return mLines;
}

// Count takes the lock. Holding it here too would lock a std::mutex twice, which is not allowed.
bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(const std::string& fragment) const {
    std::lock_guard lock(mMutex);
    int n = 0;
    for (const Line& line : mLines) {
        if (line.Text.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

} // namespace Testing
