/*
 * Searches the queue linearly from the bottom up and answers end() when nothing matches. Entries
 * are compared by address, so two requests for one window stay distinct.
 */
#include "ui/windows/PresentationQueue.h"

#include <typeinfo>

namespace Game::UI::Windows {

bool PresentationQueue::Remove(const IPresentationStrategy& entry) {
    const iterator found = Find(entry);
    if (found == mEntries.end()) {
        return false;
    }
    // Only the queue's share is dropped here, so an entry removed by its own handler needs another
    // owner until that handler returns.
    mEntries.erase(found);
    return true;
}

PresentationQueue::iterator PresentationQueue::Find(const IPresentationStrategy& entry) {
    for (iterator it = mEntries.begin(); it != mEntries.end(); ++it) {
        if (it->get() == &entry) {
            return it;
        }
    }
    return mEntries.end();
}

PresentationQueue::iterator PresentationQueue::FindEntryOf(const IWindow& window) {
    for (iterator it = mEntries.begin(); it != mEntries.end(); ++it) {
        if ((*it)->GetWindow() == &window) {
            return it;
        }
    }
    return mEntries.end();
}

PresentationQueue::iterator PresentationQueue::FindWindowOfType(const std::type_info& type) {
    for (iterator it = mEntries.begin(); it != mEntries.end(); ++it) {
        const IWindow* window = (*it)->GetWindow();
        // typeid on a dereferenced null pointer throws, hence the null test before it.
        if (window != nullptr && typeid(*window) == type) {
            return it;
        }
    }
    return mEntries.end();
}

} // namespace Game::UI::Windows
