// The analytics part of the composition root: the start-up that fetches the
// remote configuration (start-up step 3), the integration with the player's
// statistics, and the places in the game that report to it.
#include "core/MainFields.h"
#include "core/config/ServiceConf.h"
#include "core/models/ModelCity.h"
#include "core/models/TouristModel.h"
#include "field/ViewLevel.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "main/GameAnalytics.h"
#include "main/Main.h"
#include "platform/Integration.h"
#include "platform/analytics/AnalyticsIntegration.h"
#include "platform/analytics/AnalyticsLogService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "services/ModelPlayerStat.h"
#include "services/ServiceNotification.h"
#include "services/ServiceTourist.h"
#include "services/WorldService.h"
#include "ui/UIEarnings.h"
#include "ui/UIHud.h"
#include "ui/UIMessage.h"
#include "ui/UISettings.h"
#include "ui/UIShop.h"
#include "ui/UISpeed.h"

#include <memory>

namespace Game {

namespace {

// The game's application id, for Android and iOS alike.
constexpr const char* ApplicationId = "com.quayvale";

} // namespace

// Without an analytics service the result is an empty function. Calling an empty std::function
// throws, so the caller has to test it first.
std::function<Utils::Task<bool>(Platform::Analytics::RemoteConfigParameters&)> Main::AnalyticsStartup() {
    if (!mReferences.Analytics) {
        return {};
    }
    // The task is made only when the function is called. It captures `this`, so Main must still
    // exist then, and mServiceConf must already be set, because its ownership is shared below.
    return [this](Platform::Analytics::RemoteConfigParameters& registry) {
        // The registry belongs to the configuration: held through it, so an
        // answer that comes after the wait has given up still finds it (and
        // is dropped, as the registry is closed by then).
        std::shared_ptr<Platform::Analytics::RemoteConfigParameters> held(mServiceConf, &registry);
        // `held` points at the registry but counts as an owner of mServiceConf. Moving it into the
        // call hands that ownership over, so a registry from another configuration would not be
        // kept alive by it.
        return Hub().Analytics().Initialize(mReferences.AttributionKey, ApplicationId, ApplicationId, false,
                                            std::move(held));
    };
}

// Skips the registrations under the same condition that Analytics() tests, so that method does not
// resolve an entry that was left out here. Keep the two checks alike.
void Main::PrepareAnalytics() {
    if (!mReferences.Analytics) {
        return;
    }
    Container& container = *mContainer;
    // The hub's own, which its scene object owns.
    container.Register<Platform::Analytics::AnalyticsService>([this](Container&) {
        // An empty owner with a real pointer: the result is not null, yet it has no count and
        // deletes nothing. A weak_ptr made from it would always be expired, so holders must rely
        // on the hub's lifetime.
        return std::shared_ptr<Platform::Analytics::AnalyticsService>(std::shared_ptr<void>(),
                                                                      &Hub().Analytics());
    });
    container.Register<Services::ModelPlayerStat>([](Container& c) {
        auto stat = std::make_shared<Services::ModelPlayerStat>();
        // The statistics take the parameters themselves, not copies of their numbers, so what is
        // read through them later is the value of that time.
        stat->CoinsAmount = c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueCoinsField);
        stat->BuksAmount = c.Resolve<Utils::Parameter<Utils::BigInteger>>(UserRevenueBucksField);
        stat->SessionNum = c.Resolve<Utils::Parameter<int>>(SessionNumberField);
        stat->CoinsPerSec =
            c.Resolve<Utils::Parameter<Platform::Utils::BigDecimal>>(UserRevenueCoinsSecField);
        stat->FreeFieldAmount = c.Resolve<Utils::Parameter<int>>(FreeFieldAmountField);
        stat->TimeCoef = c.Resolve<Utils::Parameter<float>>(TimeCoefField);
        stat->World = c.Resolve<Services::WorldService>();
        return stat;
    });
    container.Register<GameAnalytics>([](Container& c) {
        std::shared_ptr<Services::ServiceTourist> ship = c.Resolve<Services::ServiceTourist>();
        std::shared_ptr<Services::WorldService> world = c.Resolve<Services::WorldService>();
        // Weakly: the ship reports to the analytics in turn.
        GameAnalytics::OfflineTouristCoins touristCoins = [weakShip = std::weak_ptr(ship),
                                                           weakWorld = std::weak_ptr(world)] {
            // The locked pointers keep the ship and the world alive to the end of the call, which
            // the bare `city` pointer below depends on.
            const std::shared_ptr<Services::ServiceTourist> ship = weakShip.lock();
            const std::shared_ptr<Services::WorldService> world = weakWorld.lock();
            const Models::ModelCity* city = world ? world->ActiveCity() : nullptr;
            // With a current amount of 12 tourists this gives GetOfflineRevenue(12). If the ship,
            // the world, the active city or its tourists are missing, the answer is zero, so the
            // caller needs no case of its own.
            return ship && city != nullptr && city->Tourists
                       ? ship->GetOfflineRevenue(city->Tourists->TouristsCurrentAmount->Value())
                       : Utils::BigInteger(0);
        };
        std::shared_ptr<Platform::Analytics::AnalyticsService> service =
            c.Resolve<Platform::Analytics::AnalyticsService>();
        // The log and the attribution share one service; the log also takes the player's
        // statistics.
        auto log = std::make_shared<Platform::Analytics::AnalyticsLogService>(
            service, c.Resolve<Services::ModelPlayerStat>());
        auto attribution = std::make_shared<Platform::Analytics::AttributionService>(service);
        return std::make_shared<GameAnalytics>(
            std::make_shared<Platform::Analytics::AnalyticsIntegration>(log, attribution),
            std::move(touristCoins));
    });
}

// Made on first use and then kept, so all callers report to one object. The result is null when
// the scene gave no analytics, and callers must either test it or pass it to something that
// accepts null. PrepareAnalytics has to come before the first call that resolves.
std::shared_ptr<GameAnalytics> Main::Analytics() {
    if (!mAnalytics && mReferences.Analytics) {
        mAnalytics = mContainer->Resolve<GameAnalytics>();
    }
    return mAnalytics;
}

// The windows are optional and checked one by one, while the two services at the end are resolved
// whenever there is analytics.
void Main::ConnectAnalytics() {
    std::shared_ptr<GameAnalytics> analytics = Analytics();
    if (!analytics) {
        return;
    }
    Container& c = *mContainer;
    if (mReferences.Hud != nullptr) {
        mReferences.Hud->SetAnalytics(analytics);
        mReferences.Hud->Ship.SetAnalytics(analytics);
    }
    if (mReferences.ViewLevel != nullptr) {
        mReferences.ViewLevel->SetAnalytics(analytics);
    }
    if (mReferences.Messages != nullptr) {
        mReferences.Messages->SetHooks({analytics});
    }
    if (mReferences.Shop != nullptr) {
        mReferences.Shop->SetAnalytics(analytics);
    }
    if (mReferences.Speed != nullptr) {
        mReferences.Speed->SetAnalytics(analytics);
    }
    if (mReferences.Settings != nullptr) {
        mReferences.Settings->SetAnalytics(analytics);
    }
    if (mReferences.Earnings != nullptr) {
        mReferences.Earnings->SetAnalytics(analytics);
    }
    // This is the other half of the loop that GameAnalytics breaks: the ship now holds the
    // analytics, whose tourist callback holds the ship only weakly. A strong pointer there would
    // keep both alive for good.
    c.Resolve<Services::ServiceTourist>()->Analytics = analytics;
    c.Resolve<Services::ServiceNotification>()->Analytics = analytics;
}

} // namespace Game
