#pragma once

#include "ui/windows/IPresentationStrategy.h"
#include "ui/windows/IWindow.h"

#include <list>
#include <memory>
#include <typeinfo>

namespace Game::UI::Windows {

// The window manager's presentation queue: the first entry is the bottom, the
// last is the window on top. Entries are shared so that one can keep itself
// alive while its own handler takes it off the queue.
class PresentationQueue {
public:
    using Entry = std::shared_ptr<IPresentationStrategy>;
    using List = std::list<Entry>;
    using iterator = List::iterator;
    using const_iterator = List::const_iterator;

    bool Empty() const { return mEntries.empty(); }
    std::size_t Size() const { return mEntries.size(); }
    iterator begin() { return mEntries.begin(); }
    iterator end() { return mEntries.end(); }
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }
    // The top entry; the queue must not be empty.
    const Entry& Last() const { return mEntries.back(); }

    void PushBack(Entry entry) { mEntries.push_back(std::move(entry)); }
    void PushFront(Entry entry) { mEntries.push_front(std::move(entry)); }
    iterator Insert(const_iterator before, Entry entry) { return mEntries.insert(before, std::move(entry)); }
    // False when the entry was not queued.
    bool Remove(const IPresentationStrategy& entry);

    iterator Find(const IPresentationStrategy& entry);
    // The entry of this very window.
    iterator FindEntryOf(const IWindow& window);
    // The first entry from the bottom whose window's type is exactly `type`.
    iterator FindWindowOfType(const std::type_info& type);

    // The first entry from the bottom whose window is a T (of type T or of a
    // type derived from it); end() when there is none.
    template <class T> iterator FindWindow() {
        for (iterator it = mEntries.begin(); it != mEntries.end(); ++it) {
            if (dynamic_cast<T*>((*it)->GetWindow()) != nullptr) {
                return it;
            }
        }
        return mEntries.end();
    }

    // The first entry from the bottom that is itself a T.
    template <class T> iterator FindStrategy() {
        for (iterator it = mEntries.begin(); it != mEntries.end(); ++it) {
            if (dynamic_cast<T*>(it->get()) != nullptr) {
                return it;
            }
        }
        return mEntries.end();
    }

private:
    List mEntries;
};

} // namespace Game::UI::Windows
