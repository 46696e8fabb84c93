#pragma once

#include "engine/ComponentHandle.h"
#include "services/IViewLevel.h"

namespace Engine {
class Scene;
}

namespace Game::Views {
class ViewLevel;
}

namespace Game::Scenes {

// The world service's view of the board: city changes reach the board, and
// the save reads its live layout. Holds the board by handle; once the board
// is gone its calls do nothing and the layout reads empty.
class FieldLevelAdapter final : public Services::IViewLevel {
public:
    explicit FieldLevelAdapter(Views::ViewLevel& level);

    void ChangeCity() override;
    std::vector<Models::ViewLevelState> GetState() const override;

private:
    const Engine::Scene& mScene;
    Engine::ComponentHandle<Views::ViewLevel> mLevel;
};

} // namespace Game::Scenes
