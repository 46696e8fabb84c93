#pragma once

#include <csignal>

namespace App {

// SIGTERM and SIGINT held back while a run without a window plays, so that
// they end it the way closing the window does (a pause, which saves, then
// the end) instead of killing it mid-save. The signals are blocked for the
// life of this object, in the thread that makes it and in every thread it
// starts afterwards, and read by polling; the old mask comes back at the end.
// Make it before the run starts any thread.
class StopSignals {
public:
    StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    ~StopSignals();

    // True from the first SIGTERM or SIGINT on; never waits.
    bool Requested();

private:
    sigset_t mSignals{};
    sigset_t mPrevious{};
    bool mRequested = false;
};

} // namespace App
