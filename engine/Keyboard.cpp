/*
 * Hands each frame the text queued since the previous sample and empties the queue.
 */
#include "engine/Keyboard.h"

#include <utility>

namespace Engine {

void Keyboard::Sample() {
    mTyped = std::exchange(mQueued, {});
}

} // namespace Engine
