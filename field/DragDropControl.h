#pragma once

#include "field/IDragDropControl.h"

namespace Game::Views {

class DragDrop;

// The board's and the windows' hold on the scene's drag and drop. They keep
// it in a shared pointer for as long as they like, while the component lives
// and dies with its scene object; the component detaches its control when it
// goes, after which every call is skipped.
class DragDropControl final : public IDragDropControl {
public:
    explicit DragDropControl(DragDrop& target) : mTarget(&target) {}

    void SetOnMerge(IMergeProcessor* receiver) override;
    void SetIsEnabled(bool enabled) override;

    // None once the component is gone.
    DragDrop* Target() const { return mTarget; }
    // Called by the component as it goes.
    void Detach() { mTarget = nullptr; }

private:
    DragDrop* mTarget;
};

} // namespace Game::Views
