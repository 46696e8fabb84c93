/*
 * Shows the completed city and, on OK, leads the player on to the next one. OnInitialize keeps the
 * city and fills the widgets, and the appearing hooks add sound, vibration and the analytics
 * event. ClickOk closes the window, opens the map and leaves a delayed job behind, which must not
 * touch the window.
 */
#include "ui/UICityCompleted.h"

#include "core/models/ModelCity.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Job.h"
#include "framework/Log.h"
#include "framework/scene/SceneJob.h"
#include "platform/haptics/VibrationService.h"
#include "services/WorldService.h"
#include "ui/AtlasPicture.h"
#include "ui/ICityAnalytics.h"
#include "ui/UIMap.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

namespace Game::UI {

void UICityCompleted::OnInitialize(const std::any& data) {
    // A null pointer inside the data counts as no city. The city of an earlier showing is then
    // used again, as mModelCity is not cleared on closing.
    if (const auto* city = std::any_cast<std::shared_ptr<Models::ModelCity>>(&data); city != nullptr && *city) {
        mModelCity = *city;
    } else if (!mModelCity) {
        Utils::Log::Error("[UICityCompleted] Shown without a city");
        return;
    }
    Engine::Scene& scene = GetScene();
    if (Engine::Label* header = scene.Resolve(HeaderText)) {
        header->SetText(mModelCity->Name + " completed!");
    }
    AtlasPicture::Show(scene.Resolve(City), mAtlasMega, mModelCity->SpriteForMap);
}

void UICityCompleted::OnAppearing() {
    PlaySoundEffect(Config::SoundType::CityCompleted);
    if (mVibration != nullptr) {
        mVibration->RunCityCompleteVibro();
    }
}

void UICityCompleted::OnAppeared() {
    PlaySoundEffect(Config::SoundType::CityCompletedFireworks);
    if (mAnalytics) {
        mAnalytics->OnCityCompletePopupShown();
    }
}

void UICityCompleted::ClickOk() {
    // Closing comes first, so OK dismisses the window even when there is no map to open.
    Close();
    if (mPopups == nullptr || mMap == nullptr) {
        return;
    }
    mPopups->Show<UIMap>(std::make_shared<Windows::LastPresentationStrategy>(false, false));
    // The map, the world and the tutorial live for the run; the window does not wait on itself.
    UIMap* map = mMap;
    // Copied to locals because the job runs after the window has closed and so captures no `this`.
    Services::WorldService* world = mWorldService;
    std::function<void()> tutorial = mRunNewCityTutorial;
    const auto wait = Utils::Job::Sequence();
    Utils::Job::Action(Utils::Job::Delay(wait, ScrollDelay), [map, world, tutorial] {
        if (world != nullptr) {
            // Asked when the delay is over, not at the press. Without a next city the map stays
            // put, and the tutorial still runs.
            if (const Models::ModelCity* next = world->GetNextCity()) {
                map->ScrollToCity(*next);
            }
        }
        if (tutorial) {
            tutorial();
        }
    });
    Utils::Job::RunAsync(wait);
}

// Unlike OK, this opens no map and starts no tutorial.
void UICityCompleted::ClickClose() {
    Close();
}

} // namespace Game::UI
