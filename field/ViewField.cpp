/*
 * Keeps one plot's state, sprite and badge in step with the building standing on it. Who stands
 * here is not stored: it is read from the plot object's children on each query, so reparenting a
 * building is enough to move it. The board calls Initialize first, which stores the board handle
 * that SetState and Create rely on. Whatever changes the children or the drag flag must be
 * followed by RefreshBadge, because the badge is not told otherwise.
 */
#include "field/ViewField.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "field/IFieldAnalytics.h"
#include "field/IFieldSounds.h"
#include "field/ServiceFactory.h"
#include "field/ViewBadge.h"
#include "field/ViewBuilding.h"
#include "field/ViewLevel.h"
#include "framework/Log.h"

#include <stdexcept>

namespace Game::Views {

// HandleOf takes a reference, so null is tested first and becomes an empty handle, which lets
// Initialize look for the renderer itself.
void ViewField::SetSpriteField(Engine::SpriteRenderer* renderer) {
    mSpriteField = renderer != nullptr ? Engine::Scene::HandleOf(*renderer)
                                       : Engine::ComponentHandle<Engine::SpriteRenderer>{};
}

void ViewField::SetBadge(ViewBadge* badge) {
    mBadge = badge != nullptr ? Engine::Scene::HandleOf(*badge) : Engine::ComponentHandle<ViewBadge>{};
}

Engine::SpriteRenderer* ViewField::SpriteField() const {
    return GetScene().Resolve(mSpriteField);
}
ViewBadge* ViewField::Badge() const {
    return GetScene().Resolve(mBadge);
}
ViewLevel* ViewField::Level() const {
    return GetScene().Resolve(mLevel);
}

void ViewField::Initialize(ViewLevel& level, const Models::ModelField* model) {
    mLevel = Engine::Scene::HandleOf(level);
    if (SpriteField() == nullptr) {
        SetSpriteField(GetComponent<Engine::SpriteRenderer>());
    }
    if (Badge() == nullptr) {
        // A badge on the plot object itself wins over one deeper in its hierarchy.
        ViewBadge* badge = GetComponent<ViewBadge>();
        SetBadge(badge != nullptr ? badge : GetGameObject().GetComponentInDescendants<ViewBadge>());
    }
    // The badge gets the world service here, ahead of the first RefreshBadge below.
    if (ViewBadge* badge = Badge()) {
        badge->Initialize(level.WorldService());
    }
    if (model == nullptr) {
        // The scene has a plot the configuration does not know. It cannot be
        // built on, and the board goes on without it.
        Utils::Log::Error("[ViewLevel] Plot \"" + GetGameObject().Name() +
                          "\" has no configuration row; it stays unavailable");
        // With no model, SetState leaves the sprite alone and the board's SetFieldsState passes
        // this plot over, so it is not opened later.
        mModel.reset();
        mState = Models::FieldState::Unavailable;
        RefreshBadge();
        return;
    }
    mModel = *model;
    SetState(model->State);
    RefreshBadge();
}

void ViewField::SetState(Models::FieldState state) {
    // Tested before anything is assigned, so a throw leaves the old state and sprite in place.
    if (!Models::IsDefined(state)) {
        throw std::out_of_range("state");
    }
    mState = state;
    const ViewLevel* level = Level();
    Engine::SpriteRenderer* renderer = SpriteField();
    // The state above is kept even when no sprite can be drawn, for example without an atlas or a
    // configuration row.
    if (mModel && renderer != nullptr && level != nullptr && level->AtlasMega()) {
        const std::string& name = state == Models::FieldState::Available ? mModel->SpriteAvailable
                                  : state == Models::FieldState::Locked  ? mModel->SpriteLocked
                                                                         : mModel->SpriteUnavailable;
        renderer->SetSprite(level->AtlasMega()->GetSprite(name));
    }
    RefreshBadge();
}

bool ViewField::IsOccupied() const {
    return GetGameObject().ChildCount() > 1;
}

ViewBuilding* ViewField::Building() const {
    // Fewer than two children means only the plot's own one is there. With two or more the result
    // can still be null, if none of them carries a ViewBuilding, so callers check it even on an
    // occupied plot.
    if (GetGameObject().ChildCount() < 2) {
        return nullptr;
    }
    return GetGameObject().GetComponentInChildren<ViewBuilding>();
}

// Does not test whether the plot is free; the caller must have picked an empty one. Returns null
// when there is no board, no factory or no building from the factory.
ViewBuilding* ViewField::Create(const Models::ModelBuilding& model, const Models::ModelPacking& packing,
                                bool isAnimated, std::shared_ptr<IUpgradeOffer> serviceUpgrade) {
    ViewLevel* level = Level();
    if (level == nullptr || !level->Factory()) {
        Utils::Log::Error("[ViewLevel] Plot \"" + GetGameObject().Name() +
                          "\" has no board or pool to build from");
        return nullptr;
    }
    // The building is made under the plot object, so from here on the plot counts as occupied.
    ViewBuilding* building = level->Factory()->Create<ViewBuilding>(GetGameObject(), Engine::Vector3::Zero());
    if (building == nullptr) {
        return nullptr;
    }
    building->Initialize(level, model, packing, std::move(serviceUpgrade));
    const bool isBox = packing.IsPacked();
    if (Engine::Animator* animator = building->GetAnimator()) {
        // Both flags are set before the trigger, so they already hold this building's values when
        // the appear transition starts.
        animator->SetBool(ViewBuilding::IsPackedParameter, isBox);
        animator->SetBool(ViewBuilding::IsAppearParameter, isAnimated);
        if (isAnimated) {
            animator->SetTrigger(ViewBuilding::AppearTrigger);
        }
    }
    // Only a box that visibly drops in is counted and heard. A restored layout passes no packing
    // and no animation, so it comes back silently.
    if (isAnimated && isBox) {
        if (level->Analytics()) {
            level->Analytics()->OnBoxDropped();
        }
        if (level->SoundsPlayer()) {
            level->SoundsPlayer()->Play(Config::SoundType::BoxDropped);
        }
    }
    RefreshBadge();
    return building;
}

void ViewField::Click() {
    if (ViewBuilding* building = Building()) {
        building->Unpack();
    }
}

void ViewField::SetDragged(bool isDragged) {
    if (ViewBuilding* building = Building()) {
        building->SetEnableRevenueAnimation(!isDragged);
    }
    // Set before the refresh, which hands this flag to the badge.
    mIsDraged = isDragged;
    RefreshBadge();
}

void ViewField::RefreshBadge() {
    if (ViewBadge* badge = Badge()) {
        badge->Refresh(Building(), mIsDraged);
    }
}

} // namespace Game::Views
