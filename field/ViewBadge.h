#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"

#include <memory>

namespace Engine {
class TextMesh;
}

namespace Game::Views {

class IFieldWorld;
class ViewBuilding;

// A plot's level badge: the level of the opened building on the plot,
// counted from 1 within the active city. Hidden for an empty plot, a box and
// a dragged building.
class ViewBadge : public Engine::Component {
public:
    // The world-space text it writes; its object is what shows and hides.
    void SetTextLevel(Engine::TextMesh* text);
    Engine::TextMesh* TextLevel() const;

    // The world gives the active city's shift; the plot hands it over at its
    // own initialisation.
    void Initialize(std::shared_ptr<IFieldWorld> worldService);
    void Refresh(const ViewBuilding* building, bool isDragged);

private:
    Engine::ComponentHandle<Engine::TextMesh> mTextLevel;
    std::shared_ptr<IFieldWorld> mWorldService;
};

} // namespace Game::Views
