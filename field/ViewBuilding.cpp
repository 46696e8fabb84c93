/*
 * Draws one building or box and carries a box from packed to opened. Initialize readies a recycled
 * view, and SetBuilding puts the sprites on and starts loading the box's material, which Update
 * polls until it arrives. Unpack either opens the box directly or parks an offer and shows the
 * window, whose answer comes back through Upgrade or CancelUpgrade; both paths end in DoUnpack,
 * which starts the animation and tells the board. When that animation ends, OnUnpacked has the
 * board refresh its plots. The parts and the board are held as handles and resolved at each use,
 * so the code checks them for null.
 */
#include "field/ViewBuilding.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ParticleEmitter.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "field/IFieldWindows.h"
#include "field/IUpgradeOffer.h"
#include "field/ViewLevel.h"
#include "framework/Log.h"
#include "framework/scene/TaskExtensions.h"

namespace Game::Views {

namespace {

template <class T> Engine::ComponentHandle<T> HandleOrNone(const T* component) {
    return component != nullptr ? Engine::Scene::HandleOf(*component) : Engine::ComponentHandle<T>{};
}

Engine::ObjectHandle HandleOrNone(const Engine::GameObject* object) {
    return object != nullptr ? object->Handle() : Engine::ObjectHandle{};
}

} // namespace

void ViewBuilding::SetParts(const Parts& parts) {
    mSpriteBuilding = HandleOrNone(parts.SpriteBuilding);
    mSpriteShadow = HandleOrNone(parts.SpriteShadow);
    mSpritePacking = HandleOrNone(parts.SpritePacking);
    mRevenue = HandleOrNone(parts.Revenue);
    mRevenueFx = HandleOrNone(parts.RevenueFx);
    mRevenueTouristsFx = HandleOrNone(parts.RevenueTouristsFx);
    mSpriteBuildingTo = HandleOrNone(parts.SpriteBuildingTo);
    mSpriteBuildingFrom = HandleOrNone(parts.SpriteBuildingFrom);
    mSpriteTourists = HandleOrNone(parts.SpriteTourists);
    mBoxOpenFxRenderer = HandleOrNone(parts.BoxOpenFxRenderer);
    mAnimator = HandleOrNone(parts.Animator);
    // The earlier subscription goes first, so parts without an animator do not leave the old one's
    // callback in place.
    mUnpackEnded.Reset();
    if (parts.Animator != nullptr) {
        // Our animator has no clip events: the end of the opening state
        // stands in for the one the opening animation would send.
        mUnpackEnded = parts.Animator->OnStateEnded([this](std::string_view state) {
            if (state == UnpackState) {
                OnUnpacked();
            }
        });
    }
}

Engine::Animator* ViewBuilding::GetAnimator() const {
    return GetScene().Resolve(mAnimator);
}
Engine::SpriteRenderer* ViewBuilding::SpriteBuilding() const {
    return GetScene().Resolve(mSpriteBuilding);
}
Engine::SpriteRenderer* ViewBuilding::SpriteShadow() const {
    return GetScene().Resolve(mSpriteShadow);
}
Engine::SpriteRenderer* ViewBuilding::SpritePacking() const {
    return GetScene().Resolve(mSpritePacking);
}
Engine::SpriteRenderer* ViewBuilding::SpriteBuildingFrom() const {
    return GetScene().Resolve(mSpriteBuildingFrom);
}
Engine::SpriteRenderer* ViewBuilding::SpriteBuildingTo() const {
    return GetScene().Resolve(mSpriteBuildingTo);
}
Engine::SpriteRenderer* ViewBuilding::SpriteTourists() const {
    return GetScene().Resolve(mSpriteTourists);
}
Engine::TextMesh* ViewBuilding::Revenue() const {
    return GetScene().Resolve(mRevenue);
}
Engine::GameObject* ViewBuilding::RevenueFx() const {
    return GetScene().Resolve(mRevenueFx);
}
Engine::GameObject* ViewBuilding::RevenueTouristsFx() const {
    return GetScene().Resolve(mRevenueTouristsFx);
}
Engine::ParticleEmitter* ViewBuilding::BoxOpenFxRenderer() const {
    return GetScene().Resolve(mBoxOpenFxRenderer);
}
ViewLevel* ViewBuilding::Level() const {
    return GetScene().Resolve(mLevel);
}

void ViewBuilding::Trigger(std::string_view trigger) const {
    if (Engine::Animator* animator = GetAnimator()) {
        animator->SetTrigger(trigger);
    }
}

// An empty name, a missing board or a missing atlas clears the sprite instead of keeping the old
// one, so a recycled view does not go on showing its previous building.
void ViewBuilding::SetSprite(Engine::SpriteRenderer* renderer, std::string_view name) const {
    if (renderer == nullptr) {
        return;
    }
    const ViewLevel* level = Level();
    const bool haveAtlas = level != nullptr && level->AtlasMega() != nullptr;
    renderer->SetSprite(haveAtlas && !name.empty() ? level->AtlasMega()->GetSprite(name) : nullptr);
}

void ViewBuilding::Initialize(ViewLevel* level, const Models::ModelBuilding& model,
                              const Models::ModelPacking& packing,
                              std::shared_ptr<IUpgradeOffer> serviceUpgrade) {
    ++mGeneration;
    // Set before SetBuilding, because SetSprite takes the atlas from the board; the other way
    // round the sprites would come from the previous board or be cleared.
    mLevel = HandleOrNone(level);
    GetTransform().SetLocalPosition(Engine::Vector3::Zero());
    SetBuilding(model, packing);

    const bool isBox = packing.IsPacked();
    if (Engine::TextMesh* revenue = Revenue()) {
        revenue->GetGameObject().SetActive(false);
    }
    if (Engine::Animator* animator = GetAnimator()) {
        animator->SetBool(IsPackedParameter, isBox);
    }
    // A new view is neither dragged nor dimmed; a view pooled in the middle
    // of a drag (a city change) must not bring its dim or its offer along.
    mEnableRevenueAnimation = true;
    mIsDragged = false;
    mUpgradedModel.reset();
    mServiceUpgrade = std::move(serviceUpgrade);

    // A plain building counts as opened from the start, so Unpack and Upgrade do nothing on it.
    mIsUnpacked = !isBox;
    if (Engine::SpriteRenderer* packingSprite = SpritePacking()) {
        packingSprite->GetGameObject().SetActive(isBox);
    }
    SetTouristsCount(Utils::BigInteger(0));
}

// Shared by Initialize and Upgrade. It changes what is drawn but not whether the box counts as
// opened; the callers see to that.
void ViewBuilding::SetBuilding(const Models::ModelBuilding& model, const Models::ModelPacking& packing) {
    mModel = model;
    mPacking = packing;
    SetSprite(SpriteBuilding(), mModel.SpriteBuilding);
    SetSprite(SpriteShadow(), mModel.SpriteShadow);

    // Whatever was loading for the previous packing no longer applies.
    mMaterialLoad = {};
    SetUpdating(false);
    if (!packing.IsPacked()) {
        SetSprite(SpritePacking(), {});
        if (Engine::ParticleEmitter* fx = BoxOpenFxRenderer()) {
            fx->SetMaterial(nullptr);
        }
        return;
    }
    const std::string& name = *packing.SpritePacking();
    SetSprite(SpritePacking(), name);
    mMaterialLoad = Platform::Utils::TaskExtensions::LoadResource<Engine::Material>("Materials/" + name);
    // A load that is already done is applied here and its task cleared, so the check below turns
    // updates on only for one still running.
    ApplyMaterialIfLoaded();
    if (mMaterialLoad.IsValid()) {
        SetUpdating(true);
    }
}

void ViewBuilding::ApplyMaterialIfLoaded() {
    if (!mMaterialLoad.IsValid() || !mMaterialLoad.IsDone()) {
        return;
    }
    // A failed load gives no material and leaves the emitter as it is, but it still ends the
    // waiting below, so Update does not poll it forever.
    std::shared_ptr<const Engine::Material> material =
        mMaterialLoad.IsFaulted() ? nullptr : std::move(mMaterialLoad).Result();
    mMaterialLoad = {};
    SetUpdating(false);
    if (Engine::ParticleEmitter* fx = BoxOpenFxRenderer(); fx != nullptr && material != nullptr) {
        fx->SetMaterial(std::move(material));
    }
}

void ViewBuilding::Update(float deltaTime) {
    (void)deltaTime;
    ApplyMaterialIfLoaded();
}

// With an offer the box stays packed when this returns; it opens only once the window answers.
void ViewBuilding::Unpack() {
    if (mIsUnpacked) {
        return;
    }
    std::optional<Models::ModelBuilding> offer =
        mServiceUpgrade ? mServiceUpgrade->GetUpgrade() : std::nullopt;
    // An "upgrade" to the box's own level or below would sell the player
    // less than the box holds for a video.
    if (offer && offer->Level <= mModel.Level) {
        offer.reset();
    }
    ViewLevel* level = Level();
    // Without a board or its windows nobody could answer the offer, so the box opens as it is
    // rather than staying shut.
    if (!offer || level == nullptr || !level->Popups()) {
        DoUnpack();
        return;
    }
    // Stored before the window is shown, since the window's answer leads to Upgrade, which reads
    // it.
    mUpgradedModel = std::move(offer);
    level->Popups()->ShowUpgrade(*this);
}

void ViewBuilding::DoUnpack() {
    // The upgrade window may end in either of its exits after the box was
    // opened another way; the box opens, and is counted, once.
    if (mIsUnpacked) {
        return;
    }
    Trigger(UnpackTrigger);
    // Marked before the board is told, so the board already sees an opened building and a call
    // back into DoUnpack returns at once.
    mIsUnpacked = true;
    if (ViewLevel* level = Level()) {
        level->OnUpacked(*this);
    }
}

void ViewBuilding::Upgrade() {
    if (mIsUnpacked) {
        return;
    }
    if (mUpgradedModel) {
        const Models::ModelBuilding upgraded = std::move(*mUpgradedModel);
        mUpgradedModel.reset();
        // The building is swapped before DoUnpack, so the board is told of the upgraded model and
        // not of the box's own. With no offer stored, the box opens with its own building.
        SetBuilding(upgraded, Models::ModelPacking::None());
    }
    DoUnpack();
}

// Both sprites are in place before the trigger, so the animation starts with the right pair.
void ViewBuilding::AnimateMerge(std::string_view spriteFrom, std::string_view spriteTo) {
    SetSprite(SpriteBuildingFrom(), spriteFrom);
    SetSprite(SpriteBuildingTo(), spriteTo);
    Trigger(MergeTrigger);
}

void ViewBuilding::AnimateDrag(bool isDragged) {
    // Follows every call, dimmed or not: a false on a view that was never dimmed sends no trigger
    // but still allows payout animations again.
    mEnableRevenueAnimation = !isDragged;
    if (isDragged) {
        Trigger(DragTrigger);
        mIsDragged = true;
    } else if (mIsDragged) {
        Trigger(DropTrigger);
        mIsDragged = false;
    }
}

void ViewBuilding::InitRevenue(bool isX2) {
    if (Engine::GameObject* fx = RevenueFx()) {
        // Set on both branches, so a normal payout after a 1.3 one returns to full size 1. The
        // scale changes even when the animation below is held back.
        fx->GetTransform().SetLocalScale(isX2 ? Engine::Vector3(1.3f, 1.3f, 1.0f) : Engine::Vector3::One());
    }
    if (mEnableRevenueAnimation) {
        Trigger(RevenueTrigger);
    }
}

// The building has counted as opened since DoUnpack; this later refresh lets the plots catch up
// once the box has opened on screen.
void ViewBuilding::OnUnpacked() {
    if (ViewLevel* level = Level()) {
        level->RefreshFields();
    }
}

void ViewBuilding::SetTouristsCount(Utils::BigInteger count) {
    mTouristsCount = std::move(count);
    if (Engine::SpriteRenderer* icon = SpriteTourists()) {
        // Zero hides the icon, which is how Initialize clears it on a recycled view.
        icon->GetGameObject().SetActive(mTouristsCount > Utils::BigInteger(0));
    }
}

} // namespace Game::Views
