#pragma once

#include "engine/Component.h"

#include <string>
#include <utility>

namespace Game::Views {

// Marks a drop target that is not a plot (the trash): drag and drop hands a
// drop on it to the board's OnTag with this tag.
class DropTargetMarker : public Engine::Component {
public:
    explicit DropTargetMarker(std::string tag = {}) : mTag(std::move(tag)) {}

    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }

private:
    std::string mTag;
};

} // namespace Game::Views
