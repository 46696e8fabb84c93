#pragma once

#include "field/IFieldAnalytics.h"
#include "field/plugins/IInterstitialAnalytics.h"
#include "services/INotificationAnalytics.h"
#include "services/ITouristAnalytics.h"
#include "services/tasks/IServiceTaskHooks.h"
#include "ui/IHudAnalytics.h"
#include "ui/IHudShipAnalytics.h"
#include "ui/IMessageHook.h"

#include <memory>

namespace Game::Models {
class ModelCity;
}

namespace Platform::Analytics {
class AnalyticsIntegration;
}

namespace Game {

// The analytics integration as the board, the HUD, the ship, the reminder
// plan, the toasts and the task engine each see it: every place reports
// through its own small interface, and this one object turns the game's
// types into the integration's events.
class GameAnalytics final : public UI::IHudAnalytics,
                            public UI::IHudShipAnalytics,
                            public UI::IMessageHook,
                            public Views::IFieldAnalytics,
                            public Plugins::ViewLevel::IInterstitialAnalytics,
                            public Services::ITouristAnalytics,
                            public Services::INotificationAnalytics,
                            public Services::IServiceTaskHooks {
public:
    explicit GameAnalytics(std::shared_ptr<Platform::Analytics::AnalyticsIntegration> integration);

    Platform::Analytics::AnalyticsIntegration& Integration() const { return *mIntegration; }

    void OnBuildingPurchasedButton(int level, const Utils::BigInteger& cost) override;

    void OnTouristShipArrived(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                              int shipLevel) override;
    void OnTouristShipSent(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                           int shipLevel) override;
    void OnNotEnoughTouristSpace(const Utils::BigInteger& tourists,
                                 const Utils::BigInteger& maximum) override;
    void OnTouristOffBoat(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                          const std::string& revenue) override;

    void OnMessage(int id, const std::string& text) override;

    void OnBoxDropped() override;
    void OnBuildingRemoved(int buildingLevel) override;
    void OnInterstitialWatched(std::string_view source) override;

    void OnTutorialTourist9IconClicked() override;
    void OnPushScheduled(std::string_view alias) override;

    // A step's catalogue row is read from the task's current step; a task
    // without one (made by hand, or past its last step) reports nothing.
    void OnAchieved(Services::ServiceTask& task) override;
    void OnClaimed(Services::ServiceTask& task) override;
    void OnComplete(Services::ServiceTask& task) override;

    // The world's city-completed event: only New York's completion is
    // measured, by attribution.
    void OnCityPassed(const Models::ModelCity& city);

private:
    std::shared_ptr<Platform::Analytics::AnalyticsIntegration> mIntegration;
};

} // namespace Game
