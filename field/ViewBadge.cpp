/*
 * Writes a plot's level number into a world-space text and shows or hides that text's object.
 * Nothing here watches for changes: the text is right only as of the last Refresh.
 */
#include "field/ViewBadge.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/TextMesh.h"
#include "field/IFieldWorld.h"
#include "field/ViewBuilding.h"

#include <cstdint>
#include <string>

namespace Game::Views {

void ViewBadge::SetTextLevel(Engine::TextMesh* text) {
    mTextLevel =
        text != nullptr ? Engine::Scene::HandleOf(*text) : Engine::ComponentHandle<Engine::TextMesh>{};
}

Engine::TextMesh* ViewBadge::TextLevel() const {
    return GetScene().Resolve(mTextLevel);
}

void ViewBadge::Initialize(std::shared_ptr<IFieldWorld> worldService) {
    mWorldService = std::move(worldService);
}

void ViewBadge::Refresh(const ViewBuilding* building, bool isDragged) {
    Engine::TextMesh* text = TextLevel();
    if (text == nullptr) {
        return;
    }
    const bool shown = building != nullptr && building->IsUnpacked() && !isDragged;
    if (shown) {
        const Models::ModelCity* city = mWorldService ? mWorldService->ActiveCity() : nullptr;
        const std::int64_t shift = city != nullptr ? city->BuildingLevelShift : 0;
        // Global level 12 under a shift of 10 reads 3. Without a world or an active city the shift
        // is 0, so the same building reads 13.
        text->SetText(std::to_string(static_cast<std::int64_t>(building->Model().Level) - shift + 1));
    }
    text->GetGameObject().SetActive(shown);
}

} // namespace Game::Views
