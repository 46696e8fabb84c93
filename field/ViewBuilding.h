#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelPacking.h"
#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "engine/ObjectHandle.h"
#include "framework/BigInteger.h"
#include "framework/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Engine {
class Animator;
class GameObject;
class Material;
class ParticleEmitter;
class SpriteRenderer;
class TextMesh;
} // namespace Engine

namespace Game::Views {

class IUpgradeOffer;
class ViewLevel;

// A building or a packed box standing on a plot: what it draws, and the
// opening of its box with the optional upgrade offer. Made from the pooled
// template "ViewBuilding" and re-initialised at every reuse; the board owns
// the rules.
class ViewBuilding : public Engine::Component {
public:
    // The pieces of the template, handed over by the factory that builds it.
    struct Parts {
        Engine::SpriteRenderer* SpriteBuilding = nullptr;
        Engine::SpriteRenderer* SpriteShadow = nullptr;
        Engine::SpriteRenderer* SpritePacking = nullptr;
        Engine::TextMesh* Revenue = nullptr;
        Engine::GameObject* RevenueFx = nullptr;
        Engine::GameObject* RevenueTouristsFx = nullptr;
        Engine::SpriteRenderer* SpriteBuildingTo = nullptr;
        Engine::SpriteRenderer* SpriteBuildingFrom = nullptr;
        Engine::SpriteRenderer* SpriteTourists = nullptr;
        Engine::ParticleEmitter* BoxOpenFxRenderer = nullptr;
        Engine::Animator* Animator = nullptr;
    };

    // Animator parameters (spelled as the controller names them).
    static constexpr std::string_view IsPackedParameter = "IsPacked";
    static constexpr std::string_view IsAppearParameter = "IsAppear";
    static constexpr std::string_view AppearTrigger = "Appear";
    static constexpr std::string_view UnpackTrigger = "Unpack";
    static constexpr std::string_view MergeTrigger = "Merge";
    static constexpr std::string_view DragTrigger = "Drag";
    static constexpr std::string_view DropTrigger = "Drop";
    static constexpr std::string_view RevenueTrigger = "Rewenue";
    // The animator state whose end means the box has opened on screen.
    static constexpr std::string_view UnpackState = "Unpack";

    void SetParts(const Parts& parts);

    // Readies the view for a building or a box, whatever it showed before:
    // sprites, packing, revenue text, tourists, a pending offer and a dim
    // left over from a drag are all reset.
    void Initialize(ViewLevel* level, const Models::ModelBuilding& model, const Models::ModelPacking& packing,
                    std::shared_ptr<IUpgradeOffer> serviceUpgrade);

    // Opens a box: at once without an offer, else through the upgrade
    // window, which ends in Upgrade or CancelUpgrade. Nothing for an opened
    // building. An offer that is no better than the box's own building is no
    // offer.
    void Unpack();
    // Opens the box as it is and tells the board; once only.
    void DoUnpack();
    // Opens the box as the offered building.
    void Upgrade();
    void CancelUpgrade() { DoUnpack(); }

    void AnimateMerge(std::string_view spriteFrom, std::string_view spriteTo);
    // Dims for a drag of another building, and undims; "Drop" only after a dim.
    void AnimateDrag(bool isDragged);
    // A payout starts: a larger effect for a speed-up payout, and the payout
    // animation unless the building is dragged or dimmed.
    void InitRevenue(bool isX2);

    // Entry points for the scene: the end of the opening animation refreshes
    // the badges; a control on the building opens it.
    void OnUnpacked();
    void Click() { Unpack(); }

    const Utils::BigInteger& TouristsCount() const { return mTouristsCount; }
    void SetTouristsCount(Utils::BigInteger count);

    const Models::ModelBuilding& Model() const { return mModel; }
    const Models::ModelPacking& Packing() const { return mPacking; }
    bool IsUnpacked() const { return mIsUnpacked; }
    ViewLevel* Level() const;
    const std::shared_ptr<IUpgradeOffer>& ServiceUpgrade() const { return mServiceUpgrade; }
    bool EnableRevenueAnimation() const { return mEnableRevenueAnimation; }
    void SetEnableRevenueAnimation(bool enabled) { mEnableRevenueAnimation = enabled; }
    const std::optional<Models::ModelBuilding>& UpgradedModel() const { return mUpgradedModel; }
    bool IsDimmed() const { return mIsDragged; }
    // Moves on at every Initialize: work started for one building (a payout
    // text, an effect's delayed stop) checks it so as not to land on the
    // next building that reuses the view.
    std::uint64_t Generation() const { return mGeneration; }

    Engine::Animator* GetAnimator() const;
    Engine::SpriteRenderer* SpriteBuilding() const;
    Engine::SpriteRenderer* SpriteShadow() const;
    Engine::SpriteRenderer* SpritePacking() const;
    Engine::SpriteRenderer* SpriteBuildingFrom() const;
    Engine::SpriteRenderer* SpriteBuildingTo() const;
    Engine::SpriteRenderer* SpriteTourists() const;
    Engine::TextMesh* Revenue() const;
    Engine::GameObject* RevenueFx() const;
    Engine::GameObject* RevenueTouristsFx() const;
    Engine::ParticleEmitter* BoxOpenFxRenderer() const;

protected:
    // Only while a box material is still loading.
    void Update(float deltaTime) override;

private:
    void SetBuilding(const Models::ModelBuilding& model, const Models::ModelPacking& packing);
    void SetSprite(Engine::SpriteRenderer* renderer, std::string_view name) const;
    void ApplyMaterialIfLoaded();
    void Trigger(std::string_view trigger) const;

    Utils::BigInteger mTouristsCount;
    Engine::ComponentHandle<Engine::SpriteRenderer> mSpriteBuilding;
    Engine::ComponentHandle<Engine::SpriteRenderer> mSpriteShadow;
    Engine::ComponentHandle<Engine::SpriteRenderer> mSpritePacking;
    Engine::ComponentHandle<Engine::TextMesh> mRevenue;
    Engine::ObjectHandle mRevenueFx;
    Engine::ObjectHandle mRevenueTouristsFx;
    Engine::ComponentHandle<Engine::SpriteRenderer> mSpriteBuildingTo;
    Engine::ComponentHandle<Engine::SpriteRenderer> mSpriteBuildingFrom;
    Engine::ComponentHandle<Engine::SpriteRenderer> mSpriteTourists;
    Engine::ComponentHandle<Engine::ParticleEmitter> mBoxOpenFxRenderer;
    Engine::ComponentHandle<Engine::Animator> mAnimator;
    Engine::HookConnection mUnpackEnded;

    Engine::ComponentHandle<ViewLevel> mLevel;
    Models::ModelBuilding mModel;
    Models::ModelPacking mPacking;
    bool mIsUnpacked = true;
    bool mEnableRevenueAnimation = true;
    std::shared_ptr<IUpgradeOffer> mServiceUpgrade;
    std::optional<Models::ModelBuilding> mUpgradedModel;
    bool mIsDragged = false;
    std::uint64_t mGeneration = 0;
    // The box-opening material being loaded for the current packing; a newer
    // packing replaces it, so a late load never lands on the wrong box.
    Utils::Task<std::shared_ptr<const Engine::Material>> mMaterialLoad;
};

} // namespace Game::Views
