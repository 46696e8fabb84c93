#pragma once

namespace Engine {

// The back key (Escape on the desktop). Presses queue like the pointer's, one
// per frame, so two quick presses close two windows, not one.
class BackKey {
public:
    // The backend's side.
    void QueuePress() { ++mQueued; }
    // Once per frame, in the Input phase.
    void Sample();

    // Went down in this frame.
    bool WentDown() const { return mWentDown; }

private:
    int mQueued = 0;
    bool mWentDown = false;
};

} // namespace Engine
