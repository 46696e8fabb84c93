// The offline-income and speed-up windows: what each exit pays, exactly
// once, and that no offer can be pressed while a video plays.

#include "support/AdRig.h"
#include "WindowFixture.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/DetachedTask.h"
#include "framework/Parameter.h"
#include "framework/Task.h"
#include "framework/TaskCompletionSource.h"
#include "services/OfflineEarningsModel.h"
#include "ui/IEarningsAnalytics.h"
#include "ui/IHudTaskCounters.h"
#include "ui/IShopRewardedAd.h"
#include "ui/RewardedPlacement.h"
#include "ui/UIEarnings.h"
#include "ui/UISpeed.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Game::UI::UIEarnings;
using Game::UI::UISpeed;
using Game::Utils::BigInteger;
using Game::Utils::Parameter;
using Platform::Utils::BigDecimal;
using State = Game::UI::Windows::WindowState;

// A video that plays until the test ends it.
struct PendingAd final : Game::UI::IShopRewardedAd {
    bool IsRewardedCanShow() const override { return CanShow; }
    Game::Utils::Task<bool> RewardableShow() override {
        ++Shown;
        End.emplace();
        return End->GetTask();
    }
    bool CanShow = true;
    int Shown = 0;
    std::optional<Game::Utils::TaskCompletionSource<bool>> End;
};

class OfferWindowsTest : public Testing::WindowFixture {
protected:
    // Two offers under the window's panel, beside its close button.
    template <class W> W& MakeOffers(const std::string& name) {
        W& window = MakeWindow<W>(name);
        Engine::GameObject& panel = window.GetGameObject().GetChild(0);
        video = &MakeButton(panel, "ButtonVideo");
        bucks = &MakeButton(panel, "ButtonBucks");
        window.ButtonVideo = Engine::Scene::HandleOf(*video);
        window.ButtonBucks = Engine::Scene::HandleOf(*bucks);
        window.AddOfferButtons(*video, *bucks);
        window.AddCloseButton(CloseButton(window));
        window.SetSoundsPlayer(&player);
        return window;
    }
    Engine::Button& MakeButton(Engine::GameObject& parent, const char* name) {
        Engine::GameObject& object = scene.CreateUIObject(name, &parent);
        object.AddComponent<Engine::Image>();
        return object.AddComponent<Engine::Button>();
    }

    std::shared_ptr<Parameter<BigInteger>> coins = std::make_shared<Parameter<BigInteger>>(BigInteger(0));
    std::shared_ptr<Parameter<BigInteger>> buks = std::make_shared<Parameter<BigInteger>>(BigInteger(5));
    Engine::Button* video = nullptr;
    Engine::Button* bucks = nullptr;
    PendingAd ad;
};

class EarningsWindowTest : public OfferWindowsTest {
protected:
    EarningsWindowTest() : window(MakeOffers<UIEarnings>("UIEarnings")) {
        window.SetOfflineEarnings({{0, 2, 1.0f}, {2, 8, 0.8f}});
        window.SetUserRevenueCoins(coins);
        window.SetUserRevenueBucks(buks);
        window.SetOfflineEarningsReward(reward);
        window.SetRewardedAd(&ad);
    }
    // One building that earned 1234.9 over `seconds` away, in the first band.
    static Game::Services::OfflineEarningsModel Away(double seconds = 100) {
        Game::Services::OfflineEarningsModel model;
        Game::Models::ModelBuilding building;
        building.ProfitPerSec = *BigDecimal::Parse("12.349");
        model.Buildings = {building};
        model.AwayTimeSpan = Game::Utils::TimeSpan::FromSeconds(seconds);
        return model;
    }
    void Open() {
        window.Show(Away());
        Settle();
    }

    std::shared_ptr<Parameter<BigDecimal>> reward = std::make_shared<Parameter<BigDecimal>>();
    UIEarnings& window;
};

TEST_F(EarningsWindowTest, ClosingPaysTheFlooredTotalOnce) {
    Open();
    const BigInteger total = window.TotalRevenue().FloorBigInteger();
    EXPECT_EQ(total, BigInteger(1234));
    CloseButton(window).Click();
    CloseButton(window).Click();
    PressBack();
    Settle();
    EXPECT_EQ(coins->Value(), total);
    EXPECT_EQ(window.State(), State::Inactive);
}

// The player left again with the offer unclaimed: both absences are paid.
TEST_F(EarningsWindowTest, AnotherAbsenceJoinsTheOfferStillWaiting) {
    EXPECT_FALSE(window.AddToPending(Away()));
    Open();
    EXPECT_TRUE(window.AddToPending(Away(50)));
    EXPECT_EQ(window.TotalRevenue(), *BigDecimal::Parse("1852.35"));
    EXPECT_EQ(reward->Value(), *BigDecimal::Parse("1852.35"));
    CloseButton(window).Click();
    EXPECT_FALSE(window.AddToPending(Away()));
    Settle();
    EXPECT_EQ(coins->Value(), BigInteger(1852));
}

TEST_F(EarningsWindowTest, FiveBuksTripleTheTotalOnceAndFourChangeNothing) {
    buks->SetValue(BigInteger(4));
    Open();
    const BigDecimal total = window.TotalRevenue();
    bucks->Click();
    Steps(2);
    EXPECT_EQ(buks->Value(), BigInteger(4));
    EXPECT_EQ(window.State(), State::OnScreen);

    buks->SetValue(BigInteger(5));
    bucks->Click();
    bucks->Click();
    Settle();
    EXPECT_EQ(buks->Value(), BigInteger(0));
    EXPECT_EQ(coins->Value(), BigInteger(3704));
    // The tourists are spread over the untripled total.
    EXPECT_EQ(reward->Value(), total);
}

TEST_F(EarningsWindowTest, NeitherOfferCanBePressedWhileAVideoPlays) {
    buks->SetValue(BigInteger(50));
    Open();
    const BigDecimal total = window.TotalRevenue();
    video->Click();
    ASSERT_EQ(ad.Shown, 1);
    EXPECT_FALSE(video->IsInteractable());
    EXPECT_FALSE(bucks->IsInteractable());
    bucks->Click();
    window.ClickBucks();
    EXPECT_EQ(buks->Value(), BigInteger(50));

    ad.End->SetResult(true);
    Settle();
    EXPECT_EQ(ad.Shown, 1);
    EXPECT_EQ(coins->Value(), (total * BigDecimal(3)).FloorBigInteger());
    EXPECT_EQ(buks->Value(), BigInteger(50));
    EXPECT_EQ(window.State(), State::Inactive);
}

TEST_F(EarningsWindowTest, AVideoWithoutARewardPaysThePlainTotal) {
    Open();
    const BigInteger total = window.TotalRevenue().FloorBigInteger();
    video->Click();
    ad.End->SetResult(false);
    Settle();
    EXPECT_EQ(coins->Value(), total);
}

TEST_F(EarningsWindowTest, NoVideoAvailableKeepsTheWindowAndPaysNothing) {
    ad.CanShow = false;
    Open();
    video->Click();
    Steps(2);
    EXPECT_EQ(ad.Shown, 0);
    EXPECT_EQ(window.State(), State::OnScreen);
    EXPECT_EQ(coins->Value(), BigInteger(0));
}

struct CountedVideos final : Game::UI::IHudTaskCounters {
    void Get(int) override {}
    void Buy() override {}
    void Video() override { ++Videos; }
    int Videos = 0;
};

// The offline income's video through the real ad path: its placement over a
// rewarded mediator, the ad service and the stand-in SDK with its scripts.
class EarningsVideoTest : public EarningsWindowTest {
protected:
    EarningsVideoTest() {
        window.SetRewardedAd(&placement);
        window.SetTasks(tasks);
    }

    Testing::AdRig ads{backend};
    Game::UI::RewardedPlacement placement{ads.Factory.RewardedAdMediator(), ads.Analytics, "offline_erning"};
    std::shared_ptr<CountedVideos> tasks = std::make_shared<CountedVideos>();
};

using Outcome = Platform::Advertise::StandInAdSdk::Outcome;

struct ContractCase {
    const char* Name;
    std::optional<Outcome> Script;
    // The total paid, in times the plain one; 0: nothing paid, the window stays.
    int Times;
    std::vector<std::string> Events;
};

// The rewarded contract over every script: the reward is paid once, only
// when a Reward came back, and "video" counts it once.
TEST_F(EarningsVideoTest, EachScriptPaysTheRewardOnlyWhenOneCameAndOnce) {
    const std::vector<std::string> watched = {"rewarded_started", "rewarded_watched:offline_erning"};
    const std::vector<std::string> paid = {"rewarded_started", "rewarded_watched:offline_erning",
                                           "ce_watchend"};
    const std::vector<ContractCase> cases = {
        {"completed", Outcome::Completed, 3, paid},
        {"closed early", Outcome::ClosedEarly, 1, watched},
        {"failed", Outcome::Failed, 1, watched},
        {"late reward", Outcome::LateReward, 3, paid},
        {"not available", std::nullopt, 0, {}},
    };
    for (const ContractCase& c : cases) {
        SCOPED_TRACE(c.Name);
        coins->SetValue(BigInteger(0));
        ads.Analytics->Events.clear();
        tasks->Videos = 0;
        ads.Sdk->SetRewardedInStock(c.Script.has_value());
        if (c.Script) {
            ads.Sdk->QueueRewarded(*c.Script);
        }
        Open();
        const BigInteger plain = window.TotalRevenue().FloorBigInteger();
        const BigInteger tripled = (window.TotalRevenue() * BigDecimal(3)).FloorBigInteger();
        video->Click();
        video->Click();
        Steps(120);
        Settle();
        EXPECT_EQ(coins->Value(), c.Times == 3 ? tripled : plain * BigInteger(c.Times));
        EXPECT_EQ(ads.Analytics->Events, c.Events);
        EXPECT_EQ(tasks->Videos, c.Times == 3 ? 1 : 0);
        EXPECT_EQ(window.State(), c.Times == 0 ? State::OnScreen : State::Inactive);
        if (c.Times == 0) {
            CloseButton(window).Click();
            Settle();
        }
        ads.Sdk->SetRewardedInStock(true);
        Steps(5);
    }
}

// Closed while its video plays (only the back key can, and only headless:
// the overlay keeps it in the window), the window pays its plain total; the
// video's reward reaches neither that showing nor the next one.
TEST_F(EarningsVideoTest, AWindowClosedDuringAVideoNeverPaysTwice) {
    ads.Sdk->QueueRewarded(Outcome::LateReward);
    Open();
    const BigInteger plain = window.TotalRevenue().FloorBigInteger();
    const BigInteger tripled = (window.TotalRevenue() * BigDecimal(3)).FloorBigInteger();
    video->Click();
    PressBack();
    Settle();
    EXPECT_EQ(coins->Value(), plain);

    // Back again before the video ended: a new offer, of its own.
    window.Show(Away());
    Steps(120);
    Settle();
    EXPECT_EQ(coins->Value(), plain);
    EXPECT_EQ(window.State(), State::OnScreen);
    EXPECT_EQ(tasks->Videos, 0);
    EXPECT_TRUE(video->IsInteractable());
    // And its own video pays it.
    video->Click();
    Steps(5);
    Settle();
    EXPECT_EQ(coins->Value(), plain + tripled);
    EXPECT_EQ(tasks->Videos, 1);
}

class SpeedWindowTest : public OfferWindowsTest {
protected:
    SpeedWindowTest() : window(MakeOffers<UISpeed>("UISpeed")) {
        window.SetUserRevenueBucks(buks);
        window.SetRewardedAd(&ad);
        window.OnApplyX.Subscribe([this](const bool&) { ++applied; });
    }
    void Open() {
        window.Show(std::any());
        Settle();
    }

    UISpeed& window;
    int applied = 0;
};

TEST_F(SpeedWindowTest, FiveBuksBuyTheBoostAndCloseFourOnlyClick) {
    buks->SetValue(BigInteger(4));
    Open();
    bucks->Click();
    Steps(2);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(buks->Value(), BigInteger(4));
    EXPECT_EQ(window.State(), State::OnScreen);

    buks->SetValue(BigInteger(5));
    bucks->Click();
    bucks->Click();
    Settle();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(buks->Value(), BigInteger(0));
    EXPECT_EQ(window.State(), State::Inactive);
}

TEST_F(SpeedWindowTest, NeitherOfferCanBePressedWhileAVideoPlays) {
    Open();
    video->Click();
    ASSERT_EQ(ad.Shown, 1);
    EXPECT_FALSE(video->IsInteractable());
    EXPECT_FALSE(bucks->IsInteractable());
    bucks->Click();
    window.ClickBucks();
    EXPECT_EQ(buks->Value(), BigInteger(5));
    EXPECT_EQ(applied, 0);

    ad.End->SetResult(true);
    Settle();
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(buks->Value(), BigInteger(5));
    EXPECT_EQ(window.State(), State::Inactive);
}

TEST_F(SpeedWindowTest, AVideoWithoutARewardClosesWithNothingApplied) {
    Open();
    video->Click();
    ad.End->SetResult(false);
    Settle();
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(window.State(), State::Inactive);
}

// What the offline-income window reports, in order.
struct EarningsReports final : Game::UI::IEarningsAnalytics {
    void OnOfflineEarning(const BigDecimal& buildingsRevenue, float coefficient) override {
        Reports.push_back("offline_earning " + buildingsRevenue.ToString() + " x" +
                          std::to_string(coefficient));
    }
    void OnOfflineEarningX3(int buksSpent) override { Reports.push_back("x3 " + std::to_string(buksSpent)); }
    std::vector<std::string> Reports;
};

TEST_F(EarningsWindowTest, EachPayOutIsReportedOnceWithTheUntripledRevenueAndTheBandsCoefficient) {
    for (const bool tripled : {false, true}) {
        SCOPED_TRACE(tripled ? "tripled for buks" : "plain");
        auto reports = std::make_shared<EarningsReports>();
        window.SetAnalytics(reports);
        buks->SetValue(BigInteger(5));
        Open();
        (tripled ? bucks : &CloseButton(window))->Click();
        window.ClickClose();
        Settle();
        const std::vector<std::string> plain = {"offline_earning 1234.9 x1.000000"};
        const std::vector<std::string> both = {"x3 5", "offline_earning 1234.9 x1.000000"};
        EXPECT_EQ(reports->Reports, tripled ? both : plain);
    }
}

} // namespace
