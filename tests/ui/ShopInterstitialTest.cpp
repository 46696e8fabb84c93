#include "field/plugins/IInterstitialMediator.h"
#include "framework/DetachedTask.h"
#include "ui/IShopAnalytics.h"
#include "ui/UIShop.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class ScriptedMediator final : public Game::Plugins::ViewLevel::IInterstitialMediator {
public:
    explicit ScriptedMediator(bool shows) : mShows(shows) {}
    Game::Utils::Task<bool> InterstitialShow() override {
        ++Asked;
        co_return mShows;
    }
    int Asked = 0;

private:
    bool mShows;
};

class RecordingShopAnalytics final : public Game::UI::IShopAnalytics {
public:
    void OnBuildingShopShown() override {}
    void OnBuildingBoughtShop(int, const Game::Utils::BigInteger&) override {}
    void OnInterstitialWatched(std::string_view source) override { Watched.emplace_back(source); }
    std::vector<std::string> Watched;
};

TEST(ShopInterstitialTest, AnInterstitialShownAtTheOpeningIsReportedWithTheShopAsItsSource) {
    for (const bool shows : {true, false}) {
        auto mediator = std::make_shared<ScriptedMediator>(shows);
        auto analytics = std::make_shared<RecordingShopAnalytics>();
        Game::Utils::RunDetached(Game::UI::UIShop::ShowInterstitial(mediator, analytics), "Shop");
        EXPECT_EQ(mediator->Asked, 1);
        EXPECT_EQ(analytics->Watched, shows ? std::vector<std::string>{"shop"} : std::vector<std::string>{});
    }
    // Without analytics the interstitial is still asked for.
    auto mediator = std::make_shared<ScriptedMediator>(true);
    Game::Utils::RunDetached(Game::UI::UIShop::ShowInterstitial(mediator, nullptr), "Shop");
    EXPECT_EQ(mediator->Asked, 1);
}

} // namespace
