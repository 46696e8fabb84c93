#pragma once

#include <atomic>

namespace Game::Assets {

// Lets a long painting end early when nobody will look at it any more (the
// game is quitting before its art is all painted): a thread running a job
// watches a flag, and the painter and the synthesiser check it at every
// shape and tone, throwing Interrupted once it is set. A thread watching
// nothing (the game's own, painting what it is about to draw) is never
// interrupted.
class Interruption {
public:
    struct Interrupted {};

    // The flag the calling thread watches from now on; nullptr for none.
    static void Watch(const std::atomic<bool>* flag);
    // Throws Interrupted when the calling thread's flag is set.
    static void Check() {
        const std::atomic<bool>* flag = Watched();
        if (flag != nullptr && flag->load(std::memory_order_relaxed)) {
            throw Interrupted{};
        }
    }

private:
    static const std::atomic<bool>*& Watched();
};

} // namespace Game::Assets
