#include "framework/BindingContainer.h"

#include <utility>

namespace Game::Utils {

void BindingContainer::Add(std::shared_ptr<IDisposable> disposable) {
    if (disposable) {
        mItems.push_back(std::move(disposable));
    }
}

void BindingContainer::Dispose() {
    // By index, and holding each item, so an Add from inside a Dispose neither
    // invalidates the walk nor frees the item being disposed.
    const std::size_t count = mItems.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<IDisposable> item = mItems[i];
        item->Dispose();
    }
}

} // namespace Game::Utils
