#pragma once

#include "core/models/FieldState.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelField.h"
#include "core/models/ModelPacking.h"
#include "engine/Component.h"
#include "engine/ComponentHandle.h"

#include <memory>
#include <optional>

namespace Engine {
class SpriteRenderer;
}

namespace Game::Views {

class IUpgradeOffer;
class ViewBadge;
class ViewBuilding;
class ViewLevel;

// One plot of the board. The plot object always has one child of its own
// (scene furniture); a building or box standing on it is a further child, so
// the plot is occupied exactly when it has more than one child.
class ViewField : public Engine::Component {
public:
    // Takes the plot's own sprite renderer and its badge, stores the board and
    // the configuration row, and takes the row's state. A plot without a row
    // is a scene and table mismatch: it is logged and stays unavailable.
    void Initialize(ViewLevel& level, const Models::ModelField* model);

    // Throws std::out_of_range ("state") for a value outside the enumeration.
    void SetState(Models::FieldState state);

    // A building or box from the board's pool, on this plot.
    ViewBuilding* Create(const Models::ModelBuilding& model, const Models::ModelPacking& packing,
                         bool isAnimated, std::shared_ptr<IUpgradeOffer> serviceUpgrade);
    // A tap: a box standing here is asked to open.
    void Click();
    void SetDragged(bool isDragged);
    void Refresh() { RefreshBadge(); }
    void RefreshBadge();

    Models::FieldState State() const { return mState; }
    // None for a plot the configuration does not know.
    const std::optional<Models::ModelField>& Model() const { return mModel; }
    ViewLevel* Level() const;
    bool IsOccupied() const;
    bool IsEmpty() const { return !IsOccupied(); }
    bool IsBuildable() const { return !IsOccupied() && mState == Models::FieldState::Available; }
    bool IsDragged() const { return mIsDraged; }
    // The building or box standing here; none on an empty plot.
    ViewBuilding* Building() const;

    // The scene may name them; otherwise Initialize finds them on the plot.
    void SetSpriteField(Engine::SpriteRenderer* renderer);
    void SetBadge(ViewBadge* badge);
    Engine::SpriteRenderer* SpriteField() const;
    ViewBadge* Badge() const;

private:
    Models::FieldState mState = Models::FieldState::Unavailable;
    Engine::ComponentHandle<Engine::SpriteRenderer> mSpriteField;
    Engine::ComponentHandle<ViewLevel> mLevel;
    std::optional<Models::ModelField> mModel;
    Engine::ComponentHandle<ViewBadge> mBadge;
    bool mIsDraged = false;
};

} // namespace Game::Views
