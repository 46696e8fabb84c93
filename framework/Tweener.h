#pragma once

#include "framework/Easings.h"
#include "framework/IJob.h"

namespace Game::Utils::Jobs {

// The timing every tween shares (moves, fades, scrolls); a subclass says what
// it writes. One step, while not done:
//   1. fraction = 1 - timeLeft / time, from the time left before this frame,
//      so the first step shows the start value;
//   2. the eased fraction, clamped to [0, 1] so curves that overshoot (back,
//      elastic, spring) are cut at the ends, is written;
//   3. timeLeft -= the frame's delta; once below zero the tween is done and
//      writes its destination exactly.
// Times stay float: the frame on which a tween ends depends on it.
//
// A tween holds its target by handle. When the target is gone the write
// reports it and the tween ends quietly on that step, so a sequence waiting
// on it goes on.
class Tweener : public IJob {
public:
    bool IsDone() const override { return mIsDone; }
    void Update(float deltaTime) override;

    float Time() const { return mTime; }
    // Seconds left; starts at Time().
    float CurrentTime() const { return mCurrentTime; }

protected:
    // A curve outside the enumeration is logged and replaced by Linear.
    Tweener(float time, Easings::Ease ease);

    // Writes the value `t` of the way from the start to the destination, t in
    // [0, 1]. False when the target is gone.
    virtual bool WriteAt(float t) = 0;
    // Writes the destination itself (not a lerp that may round off it).
    virtual bool WriteEnd() = 0;

private:
    float mTime;
    Easings::Ease mEase;
    float mCurrentTime;
    Easings::Function mEasing;
    bool mIsDone = false;
};

} // namespace Game::Utils::Jobs
