#pragma once

#include "engine/ComponentHandle.h"

namespace Engine {
class Scene;
}

namespace Game::Views {
class ViewLevel;
}

namespace Game::Plugins::ViewLevel {

// How a plugin keeps the board it was initialised with across frames: by
// handle, so a plugin outliving its board (plugins are shared) reads none
// instead of a dangling board.
class ViewLevelLink {
public:
    void Set(Views::ViewLevel& level);
    // The board, or none before Initialize and once it is gone.
    Views::ViewLevel* Get() const;
    // The board's scene, to resolve the buildings' handles; none before
    // Initialize. The scene outlives everything on it.
    Engine::Scene* GetScene() const { return mScene; }

private:
    Engine::Scene* mScene = nullptr;
    Engine::ComponentHandle<Views::ViewLevel> mLevel;
};

} // namespace Game::Plugins::ViewLevel
