#include "assets/Interruption.h"

namespace Game::Assets {

const std::atomic<bool>*& Interruption::Watched() {
    // Per thread: each of the easel's threads watches its easel.
    thread_local const std::atomic<bool>* flag = nullptr;
    return flag;
}

void Interruption::Watch(const std::atomic<bool>* flag) {
    Watched() = flag;
}

} // namespace Game::Assets
