#pragma once

#include "engine/Touch.h"
#include "engine/Vector2.h"

#include <deque>

namespace Engine {

// The pointer (mouse button 0 or one finger) as the game sees it, frame by
// frame. The backend queues raw events between frames; the Input phase samples
// them. Each frame sees at most one press or release: a press and release that
// arrive within one frame are delivered over two frames (down in the first, up
// in the next), so a quick tap is never lost between two frames.
// Positions are screen pixels, origin bottom-left, y up.
//
// The game reads the same pointer in both styles, touches and mouse.
class PointerSampler {
public:
    // The backend's side.
    void QueueDown(Vector2 position);
    void QueueMove(Vector2 position);
    void QueueUp(Vector2 position);
    // Once per frame, in the Input phase.
    void Sample();

    // Pressed in this frame.
    bool WentDown() const { return mWentDown; }
    // Pressed now, the frame it went down included.
    bool IsHeld() const { return mPressed; }
    // Released in this frame.
    bool WentUp() const { return mWentUp; }
    // Where the pointer is (a mouse moves without a press too).
    Vector2 Position() const { return mPosition; }

    // 1 while pressed and in the frame of the release, else 0.
    int TouchCount() const { return mPressed || mWentUp ? 1 : 0; }
    // Throws std::out_of_range unless index < TouchCount().
    Touch GetTouch(int index) const;

    // Only button 0 exists; other buttons read as never pressed.
    bool GetMouseButtonDown(int button) const { return button == 0 && mWentDown; }
    bool GetMouseButton(int button) const { return button == 0 && mPressed; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mWentUp; }
    Vector2 MousePosition() const { return mPosition; }

private:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind Type;
        Vector2 Position;
    };

    std::deque<Event> mQueue;
    bool mPressed = false;
    bool mWentDown = false;
    bool mWentUp = false;
    Vector2 mPosition;
    // Where the finger is (or was released); hover moves leave it alone.
    Vector2 mTouchPosition;
    Vector2 mTouchPositionBefore;
};

} // namespace Engine
