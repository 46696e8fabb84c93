/*
 * Puts tourists on buildings and takes them off again. A change of the offline reward writes the
 * same share onto each unpacked building; a later touch reads that count, has the service turn it
 * into pay, sets it to zero and shows the pay. The count on the building is the plugin's only
 * record of what is still owed. Initialize must have stored the board before a reward can be
 * spread.
 */
#include "field/plugins/TouristPlugin.h"

#include "core/models/SoundType.h"
#include "engine/GameObject.h"
#include "engine/ParticleEmitter.h"
#include "engine/Scene.h"
#include "engine/TextMesh.h"
#include "field/IFieldSounds.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/animation/ObjectAnimator.h"
#include "framework/Job.h"
#include "framework/scene/SceneJob.h"
#include "services/ServiceTourist.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Game::Plugins::ViewLevel {

namespace {

// How long the tourists' sparkle stays on after the pay shows.
constexpr float TouristsFxSeconds = 1.0f;

} // namespace

TouristPlugin::TouristPlugin(std::shared_ptr<Services::ServiceTourist> service)
    : mService(std::move(service)) {
    if (mService && mService->OfflineEarningsReward) {
        // The callback captures this, so the destructor has to dispose the binding before the
        // plugin is gone. The board is still null here, so a reward reported during construction
        // would change nothing.
        mRewardBinding =
            Utils::Bind(mService->OfflineEarningsReward, [this](const Platform::Utils::BigDecimal& reward) {
                OnOfflineEarningsRewardChanged(reward);
            });
    }
}

TouristPlugin::~TouristPlugin() {
    if (mRewardBinding) {
        mRewardBinding->Dispose();
    }
}

void TouristPlugin::OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) {
    (void)isDragged;
    // Start and end of a drag both count as a touch; the second finds a count of zero unless a new
    // reward came in between.
    TryAddRevenue(sourceBuilding);
}

void TouristPlugin::OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
    TryAddRevenue(from);
    TryAddRevenue(to);
}

void TouristPlugin::OnTrashed(Views::ViewBuilding& building) {
    TryAddRevenue(building);
}

void TouristPlugin::OnClick(Views::ViewBuilding& building) {
    TryAddRevenue(building);
}

void TouristPlugin::OnOfflineEarningsRewardChanged(const Platform::Utils::BigDecimal& reward) {
    if (reward.Sign() <= 0 || mLevel == nullptr || !mLevel->UpdatedFields() || !mService) {
        return;
    }
    // Collected before anything is handed out, because the share depends on how many buildings
    // there are. The share replaces a count left from an earlier reward instead of adding to it.
    std::vector<Views::ViewBuilding*> unpacked;
    for (Views::ViewField* field : mLevel->UpdatedFields()->Value()) {
        Views::ViewBuilding* building = field != nullptr ? field->Building() : nullptr;
        if (building != nullptr && building->IsUnpacked()) {
            unpacked.push_back(building);
        }
    }
    const std::int32_t share = mService->OfflineTouristsPerBuilding(unpacked.size());
    for (Views::ViewBuilding* building : unpacked) {
        building->SetTouristsCount(Utils::BigInteger(share));
    }
}

void TouristPlugin::TryAddRevenue(Views::ViewBuilding& building) {
    const std::int32_t count = Services::ServiceTourist::SaturatedCount(building.TouristsCount());
    if (count <= 0 || !mService) {
        return;
    }
    const Utils::BigInteger pay = mService->PayTourists(count);
    // Emptied as soon as the pay is made, so the next event for this building, such as a merge
    // right after a drag, does not pay again.
    building.SetTouristsCount(Utils::BigInteger(0));
    ShowPay(building, pay);
}

void TouristPlugin::ShowPay(Views::ViewBuilding& building, const Utils::BigInteger& pay) {
    // The callback may run after this call has returned, so it captures the scene, a handle and
    // the shared sound player, not the building. The scene must outlive it.
    Engine::Scene* scene = &building.GetScene();
    Engine::GameObject* fx = building.RevenueTouristsFx();
    const Engine::ObjectHandle fxHandle = fx != nullptr ? fx->Handle() : Engine::ObjectHandle{};
    const std::shared_ptr<Views::IFieldSounds> sounds = mLevel != nullptr ? mLevel->SoundsPlayer() : nullptr;
    std::function<void()> onStart = [scene, fxHandle, sounds] {
        // Held by handle: the view may be gone or reused by the time the
        // text starts, and the sparkle is only the building's own.
        if (Engine::GameObject* sparkle = scene->Resolve(fxHandle)) {
            sparkle->SetActive(true);
            if (Engine::ParticleEmitter* particles = sparkle->GetComponent<Engine::ParticleEmitter>()) {
                particles->Play();
            }
            const std::shared_ptr<Utils::Job::JobSequence> off = Utils::Job::Sequence();
            Utils::Job::Delay(off, TouristsFxSeconds);
            Utils::Job::Action(off, [scene, fxHandle] {
                if (Engine::GameObject* later = scene->Resolve(fxHandle)) {
                    later->SetActive(false);
                }
            });
            Utils::Job::RunAsync(off);
        }
        if (sounds) {
            sounds->Play(Config::SoundType::CoinsReceived);
        }
    };
    Engine::TextMesh* text = building.Revenue();
    if (text == nullptr || Animation::ObjectAnimator::ShowRevenue(*text, pay, onStart) == nullptr) {
        // Nowhere to float the text: the pay still sparkles and sounds.
        onStart();
    }
}

} // namespace Game::Plugins::ViewLevel
