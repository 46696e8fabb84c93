/*
 * Offers a better building for a packed box: the window fills both sides from the box's view, then
 * a single exit settles the showing. OnInitialize keeps the view's handle and generation, and
 * Building() checks both again at each later step, since the view can change while the window is
 * up. Closing unpacks the box as it is; a rewarded video goes through ApplyUpgrade, and an
 * unrewarded one closes without touching the box. mSettled keeps two exits from both acting.
 */
#include "ui/UIUpgrade.h"

#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "field/ViewBuilding.h"
#include "framework/Log.h"
#include "services/WorldService.h"
#include "ui/AtlasPicture.h"
#include "ui/IHudTaskCounters.h"
#include "ui/IUpgradeAnalytics.h"

#include <string>

namespace Game::UI {

void UIUpgrade::OnInitialize(const std::any& data) {
    PlaySoundEffect(Config::SoundType::OnAchieve);
    mSettled = false;
    mBuilding = {};
    if (const auto* handle = std::any_cast<Engine::ComponentHandle<Views::ViewBuilding>>(&data)) {
        mBuilding = *handle;
        if (const Views::ViewBuilding* view = GetScene().Resolve(mBuilding)) {
            // Recorded along with the handle, because a reused view would still resolve; the
            // number tells the two uses apart.
            mGeneration = view->Generation();
        }
    }
    const Views::ViewBuilding* building = Building();
    // Without an offer the window stays open with its offers off; ClickClose still works and
    // unpacks the box if there is one.
    if (building == nullptr || !building->UpgradedModel()) {
        Utils::Log::Error("[UIUpgrade] Shown without a box on offer; it offers nothing");
        SetOffersInteractable(false);
        return;
    }
    SetOffersInteractable(!IsVideoRunning());
    const Models::ModelCity* city = mWorld ? mWorld->ActiveCity() : nullptr;
    const int shift = city ? city->BuildingLevelShift : 0;
    Engine::Scene& scene = GetScene();
    const auto show = [&](Engine::ComponentHandle<Engine::Image> image,
                          Engine::ComponentHandle<Engine::Label> title,
                          Engine::ComponentHandle<Engine::Label> badge, const Models::ModelBuilding& model) {
        AtlasPicture::Show(scene.Resolve(image), mAtlasMega, model.SpriteBuildingUI);
        if (Engine::Label* label = scene.Resolve(title)) {
            label->SetText(model.Name);
        }
        if (Engine::Label* label = scene.Resolve(badge)) {
            // With a shift of 5, a Level of 7 shows as 3. The analytics call below sends 8 for it,
            // as it leaves the shift out.
            label->SetText(std::to_string(model.Level - shift + 1));
        }
    };
    const Models::ModelBuilding& upgraded = *building->UpgradedModel();
    show(NewBuilding, NewBuildingTitle, NewBuildingTextBadgeLevel, upgraded);
    show(CurrentBuilding, CurrentBuildingTitle, CurrentBuildingTextBadgeLevel, building->Model());
    if (mAnalytics) {
        mAnalytics->OnUpgradeAvailableShown(upgraded.Level + 1);
    }
}

Views::ViewBuilding* UIUpgrade::Building() const {
    Views::ViewBuilding* view = GetScene().Resolve(mBuilding);
    return view != nullptr && view->Generation() == mGeneration ? view : nullptr;
}

void UIUpgrade::ClickClose() {
    if (mSettled || IsVideoRunning()) {
        return;
    }
    mSettled = true;
    if (Views::ViewBuilding* building = Building()) {
        building->DoUnpack();
    }
    Close();
}

void UIUpgrade::ClickVideo() {
    if (mSettled || Building() == nullptr) {
        return;
    }
    PlayVideo([this](bool rewarded) {
        if (mSettled) {
            return;
        }
        // Set only when the video ends; until then it is IsVideoRunning that stops ClickClose.
        mSettled = true;
        if (rewarded) {
            if (mTasks) {
                mTasks->Video();
            }
            ApplyUpgrade();
        }
        SetOffersInteractable(false);
        Close();
    });
}

void UIUpgrade::ApplyUpgrade() {
    Views::ViewBuilding* building = Building();
    if (building == nullptr || !building->UpgradedModel()) {
        Utils::Log::Warning("[UIUpgrade] The box on offer is gone; nothing to upgrade");
        return;
    }
    // The view lets go of its offer as it takes it.
    const Models::ModelBuilding upgraded = *building->UpgradedModel();
    // Read before Upgrade, which opens the box; only a box that was still packed may unlock the
    // next city.
    const bool wasPacked = !building->IsUnpacked();
    building->Upgrade();
    if (wasPacked && mWorld != nullptr) {
        mWorld->TryActivateNextCity(upgraded);
    }
}

} // namespace Game::UI
