#pragma once

#include "framework/IDisposable.h"

#include <memory>
#include <vector>

namespace Game::Utils {

// The bindings (and other disposables) an owner made, released together.
// Dispose keeps the list, so disposing again just disposes each item again,
// which every disposable takes as nothing to do.
class BindingContainer final : public IDisposable {
public:
    using Items = std::vector<std::shared_ptr<IDisposable>>;

    // Appends; a null handle is ignored, there being nothing to dispose.
    void Add(std::shared_ptr<IDisposable> disposable);

    // Disposes every item in the order added. One added while this runs is kept
    // but waits for the next Dispose.
    void Dispose() override;

    Items::const_iterator begin() const { return mItems.begin(); }
    Items::const_iterator end() const { return mItems.end(); }

private:
    Items mItems;
};

} // namespace Game::Utils
