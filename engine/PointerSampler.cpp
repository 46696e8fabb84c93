/*
 * Turns queued raw pointer events into the state of one frame. The Queue calls only append; Sample
 * drains the queue until it meets a second press or release, which stays there with everything
 * behind it, and the getters report what that Sample left until the next one runs.
 */
#include "engine/PointerSampler.h"

#include <stdexcept>

namespace Engine {

void PointerSampler::QueueDown(Vector2 position) {
    mQueue.push_back({Kind::Down, position});
}

void PointerSampler::QueueMove(Vector2 position) {
    mQueue.push_back({Kind::Move, position});
}

void PointerSampler::QueueUp(Vector2 position) {
    mQueue.push_back({Kind::Up, position});
}

void PointerSampler::Sample() {
    mWentDown = false;
    mWentUp = false;
    mTouchPositionBefore = mTouchPosition;
    bool edgeSeen = false;
    while (!mQueue.empty()) {
        const Event e = mQueue.front();
        // A press while pressed or a release while released changes nothing
        // but the position, so only real edges end the frame's share.
        const bool edge = (e.Type == Kind::Down && !mPressed) || (e.Type == Kind::Up && mPressed);
        // Leaving before the pop keeps this event for the next Sample: Down, Up, Down queued
        // together take three frames.
        if (edge && edgeSeen) {
            break;
        }
        mQueue.pop_front();
        mPosition = e.Position;
        if (edge) {
            edgeSeen = true;
            mPressed = e.Type == Kind::Down;
            mWentDown = mPressed;
            mWentUp = !mPressed;
            mTouchPosition = e.Position;
        } else if (mPressed) {
            mTouchPosition = e.Position;
        }
    }
    // A touch that only began has not moved yet.
    if (mWentDown) {
        // Otherwise the delta would be the jump from where the last touch was released.
        mTouchPositionBefore = mTouchPosition;
    }
}

Touch PointerSampler::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("touch " + std::to_string(index) + " of " + std::to_string(TouchCount()));
    }
    Touch touch;
    touch.Position = mTouchPosition;
    touch.DeltaPosition = mTouchPosition - mTouchPositionBefore;
    // Began and Ended win over Moved, so a release that also travelled reports Ended with a
    // non-zero delta.
    if (mWentDown) {
        touch.Phase = TouchPhase::Began;
    } else if (mWentUp) {
        touch.Phase = TouchPhase::Ended;
    } else if (touch.DeltaPosition != Vector2::Zero()) {
        touch.Phase = TouchPhase::Moved;
    } else {
        touch.Phase = TouchPhase::Stationary;
    }
    return touch;
}

} // namespace Engine
