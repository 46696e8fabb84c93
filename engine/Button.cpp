/*
 * Wraps each listener in a FrameGuard::Run call that is given this button, then returns the hook
 * list's connection.
 */
#include "engine/Button.h"

#include "engine/FrameGuard.h"

namespace Engine {

HookConnection Button::AddClickListener(std::function<void()> listener) {
    return mOnClick.Add(
        [this, listener = std::move(listener)] { FrameGuard::Run("Click", *this, listener); });
}

} // namespace Engine
