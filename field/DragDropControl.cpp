/*
 * Forwards calls to the drag and drop component through a raw pointer, tested each time because
 * Detach nulls it.
 */
#include "field/DragDropControl.h"

#include "field/DragDrop.h"

namespace Game::Views {

void DragDropControl::SetOnMerge(IMergeProcessor* receiver) {
    if (mTarget != nullptr) {
        mTarget->SetOnMerge(receiver);
    }
}

void DragDropControl::SetIsEnabled(bool enabled) {
    if (mTarget != nullptr) {
        mTarget->SetIsEnabled(enabled);
    }
}

} // namespace Game::Views
