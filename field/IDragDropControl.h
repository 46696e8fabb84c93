#pragma once

namespace Game::Views {

class IMergeProcessor;

// What the board sets on drag and drop: who receives the gestures, and
// whether gestures are taken at all (off while the board is frozen).
class IDragDropControl {
public:
    virtual ~IDragDropControl() = default;

    virtual void SetOnMerge(IMergeProcessor* receiver) = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
};

} // namespace Game::Views
