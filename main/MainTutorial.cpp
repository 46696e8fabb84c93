// The composition root's part for the tutorial director: its saved flags,
// the typer, the board and the windows it works with, the places that call
// it (the HUD, the ship controls, the city map, the offline-income and
// city-completed windows) and who hears its two events.
#include "core/models/ModelCity.h"
#include "field/FieldSoundsPlayer.h"
#include "field/ViewLevel.h"
#include "field/animation/TextAnimator.h"
#include "framework/Parameter.h"
#include "main/GameAnalytics.h"
#include "main/Main.h"
#include "platform/analytics/AnalyticsIntegration.h"
#include "platform/sound/SoundsPlayer.h"
#include "services/ServiceNotification.h"
#include "services/WorldService.h"
#include "ui/UICityCompleted.h"
#include "ui/UIBuilding.h"
#include "ui/UIEarnings.h"
#include "ui/UIExperience.h"
#include "ui/UIHud.h"
#include "ui/UIMap.h"
#include "ui/UITutorial.h"
#include "ui/windows/Popups.h"

#include <memory>

namespace Game {

namespace {

// The director is a scene object living for the whole run; its callers
// hold it without owning it.
template <class T> std::shared_ptr<T> Unowned(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

} // namespace

void Main::PrepareTutorial() {
    UI::UITutorial* tutorial = mReferences.Tutorial;
    if (tutorial == nullptr) {
        return;
    }
    Container& c = *mContainer;
    const auto flag = [&c](const char* field) { return c.Resolve<Utils::Parameter<bool>>(field); };
    UI::UITutorial::Flags flags;
    flags.TutorialPassed = flag(TutorialPassedField);
    flags.TutorialShopPassed = flag(TutorialShopPassedField);
    flags.TutorialXSpeedPassed = flag(TutorialXSpeedPassedField);
    flags.TutorialCityAvailablePassed = flag(TutorialCityAvailabledPassedField);
    flags.TutorialFirstTouristArrivedDone = flag(TutorialFirstTouristArrivedDoneField);
    flags.TutorialFirstOfflinePassed = flag(TutorialFirstOfflinePassedField);
    flags.TutorialSecondShipSendDone = flag(TutorialSecondShipSendDoneField);
    flags.TutorialActive = flag(TutorialActiveField);
    tutorial->SetFlags(flags);
    tutorial->SetTextAnimator(std::make_shared<Animation::TextAnimator>(
        std::make_shared<Views::FieldSoundsPlayer>(c.Resolve<Platform::SoundPlayer::SoundsPlayer>())));
    tutorial->SetLevel(mReferences.ViewLevel);
    tutorial->SetPopups(mPopups.get());
    tutorial->SetMap(mReferences.Map);

    if (mReferences.ViewLevel != nullptr) {
        mReferences.ViewLevel->SetUITutorial(Unowned<Views::ITutorialDirector>(tutorial));
    }
    if (mReferences.Building != nullptr) {
        mReferences.Building->SetUITutorial(tutorial);
    }
    if (mReferences.LevelUp != nullptr) {
        mReferences.LevelUp->SetTutorial(tutorial);
    }
    if (mReferences.Hud != nullptr) {
        mReferences.Hud->SetTutorial(Unowned<UI::IHudTutorial>(tutorial));
        mReferences.Hud->Ship.SetTutorial(Unowned<UI::IHudTutorial>(tutorial));
    }
    if (mReferences.Map != nullptr) {
        // Every dispose of the map goes on with the first play until it is passed.
        mReferences.Map->SetOnDisposed([tutorial] { tutorial->HandelBaseTutorial(nullptr); });
    }
    if (mReferences.CityCompleted != nullptr) {
        mReferences.CityCompleted->SetNewCityTutorial(
            [tutorial] { tutorial->RunNewCityAvailableTutorial(); });
    }
    if (mReferences.Earnings != nullptr) {
        std::shared_ptr<Utils::Parameter<bool>> passed = flags.TutorialFirstOfflinePassed;
        std::shared_ptr<Services::WorldService> world = c.Resolve<Services::WorldService>();
        // Once, when the player first comes back to visitors waiting in the city.
        mReferences.Earnings->SetOnDisappeared([tutorial, passed, world] {
            const Models::ModelCity* city = world->ActiveCity();
            const bool hasTourists = city != nullptr && city->Tourists != nullptr &&
                                     city->Tourists->TouristsCurrentAmount->Value() > Utils::BigInteger(0);
            if (!passed->Value() && hasTourists) {
                tutorial->RunTutorialFirstOffline();
            }
        });
    }

    // The analytics report first, then the reminder plan's.
    if (std::shared_ptr<GameAnalytics> analytics = Analytics()) {
        tutorial->SetAnalytics(analytics);
        tutorial->OnTutorialStep4.Subscribe([analytics] { analytics->Integration().OnTutorialStep4(); });
        tutorial->OnTutorialComplete.Subscribe(
            [analytics] { analytics->Integration().OnTutorialComplete(); });
    }
    std::shared_ptr<Services::ServiceNotification> notifications = c.Resolve<Services::ServiceNotification>();
    tutorial->OnTutorialComplete.Subscribe([notifications] { notifications->OnTutorialComplete(); });
}

void Main::RunBaseTutorial() {
    Step(14, "UITutorial.RunBaseTutorial");
    if (mReferences.Tutorial != nullptr) {
        mReferences.Tutorial->RunBaseTutorial();
    }
}

} // namespace Game
