#include "app/StopSignals.h"

#include "framework/Log.h"

#include <ctime>
#include <pthread.h>

namespace App {

StopSignals::StopSignals() {
    sigemptyset(&mSignals);
    sigaddset(&mSignals, SIGTERM);
    sigaddset(&mSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &mSignals, &mPrevious);
}

StopSignals::~StopSignals() {
    // One that came after the last poll stays pending and would be acted on
    // when the mask goes back: it is taken here, the run being over anyway.
    Requested();
    pthread_sigmask(SIG_SETMASK, &mPrevious, nullptr);
}

bool StopSignals::Requested() {
    const timespec noWait{};
    const int signal = sigtimedwait(&mSignals, nullptr, &noWait);
    if (signal > 0 && !mRequested) {
        Game::Utils::Log::Info(std::string("[HeadlessRunner] ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT") +
                               ": asked to quit; pausing first so the game saves");
        mRequested = true;
    }
    return mRequested;
}

} // namespace App
