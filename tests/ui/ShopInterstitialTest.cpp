/*
 * Checks that opening the shop asks a mediator for an interstitial and reports it to analytics
 * just when one was really shown. The mediator's answer is scripted, and the analytics double
 * records the reported sources.
 */
#include "field/plugins/IInterstitialMediator.h"
#include "support/MainThreadContext.h"
#include "ui/IShopAnalytics.h"
#include "ui/UIShop.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers without suspending, so a task that awaits it can finish within the call. Asked counts
// the requests, whatever the answer.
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

// Keeps the sources of watched interstitials; the other notifications are ignored, as they play no
// part here.
class RecordingShopAnalytics final : public Game::UI::IShopAnalytics {
public:
    void OnBuildingShopShown() override {}
    void OnBuildingBoughtShop(int, const Game::Utils::BigInteger&) override {}
    void OnBuildingBoughtShopByVideo(int) override {}
    void OnInterstitialWatched(std::string_view source) override { Watched.emplace_back(source); }
    std::vector<std::string> Watched;
};

TEST(ShopInterstitialTest, AnInterstitialShownAtTheOpeningIsReportedWithTheShopAsItsSource) {
    for (const bool shows : {true, false}) {
        auto mediator = std::make_shared<ScriptedMediator>(shows);
        auto analytics = std::make_shared<RecordingShopAnalytics>();
        Testing::MainThreadContext context;
        Game::Utils::Task<void> opening = Game::UI::UIShop::ShowInterstitial(mediator, analytics);
        // Must hold before the results are read, because an unfinished task might not have
        // reported yet.
        ASSERT_TRUE(opening.IsDone());
        EXPECT_EQ(mediator->Asked, 1);
        EXPECT_EQ(analytics->Watched, shows ? std::vector<std::string>{"shop"} : std::vector<std::string>{});
    }
    // Without analytics the interstitial is still asked for.
    auto mediator = std::make_shared<ScriptedMediator>(true);
    Testing::MainThreadContext context;
    EXPECT_TRUE(Game::UI::UIShop::ShowInterstitial(mediator, nullptr).IsDone());
    EXPECT_EQ(mediator->Asked, 1);
}

} // namespace
