#include "ui/UIBuilding.h"

#include "core/models/ModelCity.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "field/plugins/IInterstitialMediator.h"
#include "framework/Binding.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"
#include "services/WorldService.h"
#include "ui/AtlasPicture.h"
#include "ui/IBuildingAnalytics.h"
#include "ui/IBuildingBoard.h"
#include "ui/IBuildingTutorial.h"
#include "ui/UIBuildingLevelReward.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Game::UI {

namespace {

using Scripts::Utils::NumericsExtension;

void SetActive(Engine::Scene& scene, Engine::ObjectHandle handle, bool active) {
    if (Engine::GameObject* object = scene.Resolve(handle)) {
        object->SetActive(active);
    }
}

void SetText(Engine::Scene& scene, Engine::ComponentHandle<Engine::Label> handle, const std::string& text) {
    if (Engine::Label* label = scene.Resolve(handle)) {
        label->SetText(text);
    }
}

} // namespace

void UIBuilding::OnInitialize(const std::any& data) {
    const auto* model = std::any_cast<Models::ModelBuilding>(&data);
    // The same building again: the window was hidden under another and is
    // back; what the building brings was brought when it first came.
    const bool fresh = model != nullptr && !(mModel && *mModel == *model);
    if (fresh) {
        mModel = *model;
        Celebrate(*mModel);
    }
    if (model != nullptr) {
        Display(*mModel);
    }
    Engine::Scene& scene = GetScene();
    for (const auto& [value, label] :
         {std::pair{mUserRevenueCoins, RevenueCoins}, std::pair{mUserRevenueBucks, RevenueBucks}}) {
        if (!value || !label.IsSet()) {
            continue;
        }
        Bindings().Add(
            Utils::Bind<Utils::BigInteger>(value, [&scene, label](const Utils::BigInteger& amount) {
                SetText(scene, label, NumericsExtension::FormatM(amount));
            }));
    }
    if (fresh) {
        std::erase_if(mInterstitials, [](const Utils::Task<void>& flow) { return flow.IsDone(); });
        Utils::Task<void> flow = AwaitInterstitial(*mModel);
        if (!flow.IsDone()) {
            mInterstitials.push_back(std::move(flow));
        }
    }
}

void UIBuilding::Celebrate(const Models::ModelBuilding& model) {
    if (mAnalytics) {
        mAnalytics->OnBuildingAchieved(model.Level + 1);
    }
    // Before any ad: the ship follows this value, and an ad may never end.
    if (mBuildingLevel) {
        mBuildingLevel->SetValue(model.Level);
    }
}

Utils::Task<void> UIBuilding::AwaitInterstitial(Models::ModelBuilding model) {
    bool shown = false;
    if (mAdMediator) {
        shown = co_await mAdMediator->InterstitialShow();
    }
    if (shown && mAnalytics) {
        mAnalytics->OnInterstitialWatched(InterstitialSource);
    }
    // The ninth building of New York brings the bigger boats.
    if (model.Level + 1 == 9 && IsActiveCity(Config::City::NewYork) && mUITutorial != nullptr) {
        mUITutorial->RunTutorialNewBoatAvailable();
    }
}

void UIBuilding::Display(const Models::ModelBuilding& model) {
    Engine::Scene& scene = GetScene();
    SetText(scene, Title, "New house unlocked!");
    SetText(scene, TextBuilding, model.Name);
    AtlasPicture::ShowFitted(scene.Resolve(Building), mAtlasMega, model.SpriteBuildingUI);
    SetActive(scene, PanelBuilding, true);
    SetActive(scene, PanelRevenueCoins, false);
    SetActive(scene, PanelRevenueBucks, false);
    if (Engine::Image* boxes = scene.Resolve(BoxesIcon)) {
        boxes->GetGameObject().SetActive(model.GoldenBoxesAvailable);
    }
    const Models::ModelCity* city = mWorldService != nullptr ? mWorldService->ActiveCity() : nullptr;
    SetText(scene, TextBadgeLevel,
            std::to_string(model.Level + 1 - (city != nullptr ? city->BuildingLevelShift : 0)));
    if (mServiceTourist != nullptr) {
        DisplayShipProgress(mServiceTourist->GetShipUpgrade(model.Level), model.Level);
    }
}

void UIBuilding::DisplayShipProgress(const Services::ServiceTourist::ShipUpgradeInfo& info,
                                     int buildingLevel) {
    Engine::Scene& scene = GetScene();
    // The fleet's last ship has no next one to fill a bar towards: it is
    // shown as the ship it is, the one this building brought or the last one
    // in use.
    const bool last = info.From && info.To && info.From->LevelId == info.To->LevelId;
    if (info.From && (info.StepsCurrent <= 0 || last)) {
        SetActive(scene, ButtonShipProgress, false);
        SetActive(scene, ButtonNewShipAvailable, true);
        AtlasPicture::ShowFitted(scene.Resolve(NewShipAvailable), mAtlasMega, info.From->GameSprite);
        SetText(scene, TextNewShip, last && buildingLevel > info.From->LevelId ? LastShipText : NewShipText);
        return;
    }
    SetActive(scene, ButtonNewShipAvailable, false);
    SetActive(scene, ButtonShipProgress, true);
    SetText(scene, TextUpgradeProgress,
            std::to_string(info.StepsCurrent) + "/" + std::to_string(info.StepsMaximum));
    if (Engine::Slider* slider = scene.Resolve(SliderUpgradeProgress)) {
        slider->SetValue(info.StepsMaximum > 0
                             ? static_cast<float>(info.StepsCurrent) / static_cast<float>(info.StepsMaximum)
                             : 0.0f);
    }
    ShowShipPicture(ImageShipFrom, info.From);
    ShowShipPicture(ImageShipTo, info.To);
}

void UIBuilding::ShowShipPicture(Engine::ComponentHandle<Engine::Image> image,
                                 const std::optional<Models::ModelShip>& ship) const {
    Engine::Image* picture = GetScene().Resolve(image);
    if (!ship) {
        if (picture != nullptr) {
            picture->GetGameObject().SetActive(false);
        }
        return;
    }
    AtlasPicture::ShowFitted(picture, mAtlasMega, ship->GameSprite);
}

void UIBuilding::OnAppearing() {
    PlaySoundEffect(Config::SoundType::OnAchieve);
}

void UIBuilding::HandleClose() {
    // Once closing, every exit is ignored: a second one would ask for the
    // reward window again.
    if (!IsOpen()) {
        return;
    }
    // Held before the close: a building waiting behind this one comes up
    // inside it.
    const std::optional<Models::ModelBuilding> model = mModel;
    Close();
    if (model && mLevelReward != nullptr) {
        const Models::ModelCity* city = mWorldService != nullptr ? mWorldService->ActiveCity() : nullptr;
        mLevelReward->CheckIfRewardAvailable(*model, city != nullptr ? city->BuildingsLevel() : 0);
    }
}

void UIBuilding::OnDisappeared() {
    // Hidden under another window, the building stays: it comes back with
    // the window, and its boxes wait for the player's close.
    if (State() != Windows::WindowState::Closing) {
        return;
    }
    const std::optional<Models::ModelBuilding> model = std::exchange(mModel, std::nullopt);
    if (!model) {
        return;
    }
    if (model->GoldenBoxesAvailable) {
        GenerateGoldenBoxes();
    }
    // The fourth building of New York: the first boat.
    if (model->Level == 3 && IsActiveCity(Config::City::NewYork)) {
        if (mUITutorial != nullptr) {
            mUITutorial->RunTutorialFirstBoat();
        }
        if (mAnalytics) {
            mAnalytics->OnTutorialTourist2();
        }
    }
}

void UIBuilding::GenerateGoldenBoxes() {
    if (!mBoard || mWorldService == nullptr) {
        return;
    }
    const Models::ModelCity* city = mWorldService->ActiveCity();
    const int userLevel = city != nullptr && city->UserLevel ? city->UserLevel->Value() : 0;
    std::optional<Models::ModelBuilding> drawn;
    for (int i = 0; i + 1 < GoldenBoxesCount; ++i) {
        drawn = mBoard->GetBuildModel(userLevel);
        if (drawn) {
            mBoard->GenerateBuilding(*drawn);
        }
    }
    const std::vector<Models::ModelBuilding>& ladder = mWorldService->ModelBuildings();
    if (!drawn || ladder.empty()) {
        Utils::Log::Warning("[UIBuilding] No building drawn for user level " + std::to_string(userLevel) +
                            ": the golden box above it is not given");
        return;
    }
    // One level above the second box; the ladder's last building when that
    // one is the last already, so the three boxes always come.
    const std::size_t above =
        std::min(static_cast<std::size_t>(std::max(drawn->Level + 1, 0)), ladder.size() - 1);
    mBoard->GenerateBuilding(ladder[above]);
}

bool UIBuilding::IsActiveCity(Config::City city) const {
    return mWorldService != nullptr && mWorldService->IsActiveCity(city);
}

} // namespace Game::UI
