/*
 * Keeps waiting entries in numbered slots; removal empties a slot in place, so the others keep
 * their order, and the next new id refills it.
 */
#include "ui/BubbleQueue.h"

#include <utility>

namespace Game::UI {

void BubbleQueue::Store(int id, ViewBubbleBase* bubble, std::function<void()> onShow) {
    for (std::optional<Entry>& slot : mSlots) {
        if (slot && slot->Id == id) {
            slot = Entry{id, bubble, std::move(onShow)};
            return;
        }
    }
    if (!mFree.empty()) {
        // The last freed slot is refilled first: with slots 0 and 2 freed in that order, a new id
        // lands in 2, behind 1.
        mSlots[mFree.back()] = Entry{id, bubble, std::move(onShow)};
        mFree.pop_back();
        return;
    }
    mSlots.push_back(Entry{id, bubble, std::move(onShow)});
}

void BubbleQueue::Remove(int id) {
    for (std::size_t i = 0; i < mSlots.size(); ++i) {
        if (mSlots[i] && mSlots[i]->Id == id) {
            mSlots[i].reset();
            mFree.push_back(i);
            return;
        }
    }
}

std::optional<BubbleQueue::Entry> BubbleQueue::First() const {
    for (const std::optional<Entry>& slot : mSlots) {
        if (slot) {
            return slot;
        }
    }
    return std::nullopt;
}

} // namespace Game::UI
