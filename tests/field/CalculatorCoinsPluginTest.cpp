#include "field/plugins/CalculatorCoinsPlugin.h"

#include "PluginFixture.h"
#include "field/plugins/AnalyticsPlugin.h"
#include "field/plugins/CalculatorExperiencePlugin.h"
#include "field/plugins/GeneratorPlugin.h"
#include "field/plugins/ProcessorFieldsPlugin.h"
#include "framework/NumericsExtension.h"
#include "framework/SystemRandom.h"

#include <gmock/gmock.h>
#include <map>
#include <random>

namespace FieldTesting {
namespace {

using Game::Plugins::ViewLevel::CalculatorCoinsPlugin;
using ::testing::ElementsAre;

class CoinsTest : public PluginFixture {
protected:
    std::shared_ptr<CalculatorCoinsPlugin> calculator = std::make_shared<CalculatorCoinsPlugin>();

    void Board(int plotCount) {
        BuildEconomy(Open(plotCount), plotCount);
        level->Plugins().Add(calculator);
        Start();
    }

    // The frames (counted from 1) in which a payout landed, and each amount.
    std::vector<int> PayoutFrames(int frames, float deltaTime) {
        std::vector<int> paid;
        for (int frame = 1; frame <= frames; ++frame) {
            const std::size_t before = stats->Payouts.size();
            backend.Step(deltaTime);
            if (stats->Payouts.size() != before) {
                paid.push_back(frame);
            }
        }
        return paid;
    }
};

TEST_F(CoinsTest, ABoxEarnsNothingUntilItOpensAndThenPaysAFullCycleLater) {
    Board(3);
    Put(0, 0, true);
    EXPECT_EQ(rate->Value(), BigDecimal(0));
    Frames(80, 0.25f);
    EXPECT_EQ(Earned(), 0) << "a box's cycle does not run";

    plots[0]->Click();
    EXPECT_EQ(rate->Value(), RateOf(0));
    // Level 0 pays 7 every 5 s: at 0.25 s frames the cycle reaches exactly
    // zero on the 20th frame after opening and pays on the 21st.
    Frames(20, 0.25f);
    EXPECT_EQ(Earned(), 0);
    Frames(1, 0.25f);
    EXPECT_EQ(Earned(), 7);
    EXPECT_THAT(stats->Payouts, ElementsAre(BigInteger(7)));
}

struct CycleCase {
    const char* Name;
    bool SpeedUp;
    float TimeCoef;
    std::vector<int> Frames;
    int Amount;
};

TEST_F(CoinsTest, CyclesDropTheirOvershootAndTheSpeedUpPaysTheFactorOfTheIncome) {
    // Level 0: 7 coins every 5 s, at frames of 0.375 s.
    const std::vector<CycleCase> cases = {
        // 14 frames are 5.25 s; carrying the 0.25 s over would pay on frame 27.
        {"plain", false, 1.0f, {14, 28, 42}, 7},
        // The factor alone runs the cycles faster, and pays plain amounts.
        {"factor without the timer", false, 2.0f, {7, 14, 21, 28, 35, 42}, 7},
        // Twice as often, 100 / 2 times the amount: 100 times the income.
        {"speed-up x100", true, 100.0f, {7, 14, 21, 28, 35, 42}, 350},
        // 7 x 1.5 in whole coins, cut.
        {"speed-up x3", true, 3.0f, {7, 14, 21, 28, 35, 42}, 10},
    };
    Board(2);
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Put(0, 0);
        timer->Counting = c.SpeedUp;
        timeCoef->SetValue(c.TimeCoef);
        stats->Payouts.clear();
        EXPECT_EQ(PayoutFrames(42, 0.375f), c.Frames);
        EXPECT_EQ(stats->Payouts, std::vector<BigInteger>(c.Frames.size(), BigInteger(c.Amount)));
        level->OnTag(*plots[0], "Trash");
    }
}

// A cycle pays rate x timer in whole coins, with the timer read as the decimal
// a table wrote: a remote table may give any timer, not only whole and half
// seconds, and a float holds 1.3 a little below it.
TEST_F(CoinsTest, ACyclePaysTheWholeCoinsOfRateTimesTheWrittenTimer) {
    struct PayoutCase {
        const char* Rate;
        float Timer;
        int Amount;
    };
    const std::vector<PayoutCase> cases = {
        {"1.4", 5.0f, 7},  // timers of whole and half seconds are exact in a float
        {"9.3", 6.5f, 60}, // 60.45 in whole coins
        {"10", 1.3f, 13},  // 1.3f is 1.2999999523
        {"10", 0.7f, 7},   // 0.7f is 0.6999999881
        {"5", 1.4f, 7},    // 1.4f is 1.3999999762
        {"2.5", 2.2f, 5},  // 2.2f is 2.2000000477: whole coins are cut, 5.5 pays 5
        {"0.3", 3.0f, 0},  // below a coin a cycle pays nothing
    };
    Board(1);
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(std::string(c.Rate) + " coins a second for " + std::to_string(c.Timer) + " s");
        ModelBuilding& model = world->Ladder[0];
        model.ProfitPerSec = *BigDecimal::Parse(c.Rate);
        model.Timer = c.Timer;
        Put(0, 0);
        stats->Payouts.clear();
        // One frame longer than the cycle ends it.
        Frames(1, c.Timer + 1.0f);
        EXPECT_EQ(stats->Payouts, std::vector<BigInteger>{BigInteger(c.Amount)});
        level->OnTag(*plots[0], "Trash");
    }
}

TEST_F(CoinsTest, AMergeTakesBothRatesAwayBeforeTheNewBuildingsRateIsAdded) {
    Board(3);
    Put(0, 1);
    Put(1, 1);
    Put(2, 3);
    std::vector<BigDecimal> seen;
    const Game::Utils::SubscriptionId id =
        rate->Subscribe([&seen](const BigDecimal& v) { seen.push_back(v); });

    ASSERT_TRUE(level->OnMerge(*plots[0], *plots[1]));
    rate->Unsubscribe(id);
    EXPECT_THAT(seen, ElementsAre(RateOf(1) + RateOf(3), RateOf(3), RateOf(3) + RateOf(2)));
    EXPECT_EQ(rate->Value(), ReSum());
    EXPECT_EQ(calculator->CycleCount(), 2u) << "the pair's cycles went with them";
}

TEST_F(CoinsTest, TrashingTakesBackOnlyWhatTheBuildingAdded) {
    Board(3);
    Put(0, 2);
    Put(1, 4, true);
    Put(2, 3);
    level->OnTag(*plots[1], "Trash");
    EXPECT_EQ(rate->Value(), RateOf(2) + RateOf(3)) << "an unopened box took nothing and gives nothing back";
    level->OnTag(*plots[0], "Trash");
    EXPECT_EQ(rate->Value(), RateOf(3));
    EXPECT_EQ(calculator->CycleCount(), 1u);
}

TEST_F(CoinsTest, AnUpgradedBoxPaysWhatTheHudShowsForIt) {
    Board(2);
    upgrade->Offer = world->Ladder[3];
    ViewBuilding* box = Put(0, 1, true);
    plots[0]->Click();
    ASSERT_EQ(windows->Offered, Engine::Scene::HandleOf(*box));
    box->Upgrade();
    ASSERT_EQ(box->Model().Level, 3);
    EXPECT_EQ(rate->Value(), RateOf(3));

    // 60 s of 0.25 s frames: level 3 pays floor(9.3 x 6.5) = 60 every 6.5 s,
    // that is every 27 frames (level 1 would pay 15 every 23).
    Frames(240, 0.25f);
    EXPECT_EQ(stats->Payouts, std::vector<BigInteger>(240 / 27, PerCycle(3)));
    EXPECT_EQ(Earned(), PerCycle(3) * (240 / 27));
}

TEST_F(CoinsTest, APausedCalculatorPaysNothingAndTheRateStillFollowsTheBoard) {
    Board(2);
    Put(0, 0);
    calculator->SetIsPaused(true);
    Frames(100, 0.25f);
    EXPECT_EQ(Earned(), 0);
    Put(1, 2);
    EXPECT_EQ(rate->Value(), RateOf(0) + RateOf(2));
    calculator->SetIsPaused(false);
    Frames(21, 0.25f);
    EXPECT_EQ(Earned(), 7) << "the paused time did not count";
}

TEST_F(CoinsTest, ACityChangeReSumsTheRestoredBuildingsBoxesOpened) {
    Board(4);
    Put(0, 1);
    Put(1, 2, true);
    Put(2, 3);
    EXPECT_EQ(rate->Value(), RateOf(1) + RateOf(3));
    level->ChangeCity();
    EXPECT_EQ(Layout(), "1,2,3,-");
    EXPECT_EQ(rate->Value(), RateOf(1) + RateOf(2) + RateOf(3));
    EXPECT_EQ(calculator->CycleCount(), 3u);
}

// A second, plain reckoning of what the board must pay, kept beside the
// calculator from the same events: a cycle per building, dropped when the
// building goes, rebuilt when a box opens.
class Ledger final : public Game::Plugins::IPlugin {
public:
    Ledger(const FakeSpeedUpTimer& timer, const Game::Utils::Parameter<float>& timeCoef)
        : mTimer(timer), mTimeCoef(timeCoef) {}

    void Initialize(ViewLevel& level) override {
        mCycles.clear();
        for (ViewField* plot : level.ViewFields()) {
            if (ViewBuilding* b = plot->Building()) {
                Begin(*b);
            }
        }
    }
    void OnCreated(ViewBuilding& b) override { Begin(b); }
    void OnUnpacked(ViewBuilding& b) override { Begin(b); }
    void OnMerged(ViewBuilding& a, ViewBuilding& b) override {
        mCycles.erase(&a);
        mCycles.erase(&b);
    }
    void OnTrashed(ViewBuilding& b) override { mCycles.erase(&b); }
    void OnDisposed(ViewBuilding& b) override { mCycles.erase(&b); }
    void OnUpdate(float deltaTime) override {
        const float coef = mTimeCoef.Value();
        const float step = deltaTime * (mTimer.Counting ? 2.0f : coef);
        for (auto& [building, cycle] : mCycles) {
            if (!building->IsUnpacked()) {
                continue;
            }
            cycle.Time -= step;
            if (cycle.Time >= 0.0f) {
                continue;
            }
            cycle.Time = building->Model().Timer;
            Expected += mTimer.Counting
                            ? Scripts::Utils::NumericsExtension::Multiply(cycle.Amount, coef * 0.5)
                            : cycle.Amount;
            ++Payouts;
            SpedUpPayouts += mTimer.Counting ? 1 : 0;
        }
    }

    BigInteger Expected;
    int Payouts = 0;
    int SpedUpPayouts = 0;

private:
    struct Cycle {
        BigInteger Amount;
        float Time = 0.0f;
    };
    void Begin(ViewBuilding& b) {
        const ModelBuilding& model = b.Model();
        mCycles[&b] = {(model.ProfitPerSec * BigDecimal::FromFloat(model.Timer)).FloorBigInteger(),
                       model.Timer};
    }

    const FakeSpeedUpTimer& mTimer;
    const Game::Utils::Parameter<float>& mTimeCoef;
    std::map<ViewBuilding*, Cycle> mCycles;
};

TEST_F(CoinsTest, AnHourOfPlayPaysEveryCycleToTheCoinAndKeepsTheRateExact) {
    BuildEconomy(Open(21), 21);
    std::vector<Game::Models::ModelGenerator> rows;
    for (int top = 0; top < FakeWorld::LadderSize; ++top) {
        const int first = top <= FakeWorld::NewYorkTop ? 0 : FakeWorld::NewYorkTop + 1;
        rows.emplace_back(top, first, first + 1, 3, 1, 2, 6);
    }
    level->SetModelGenerators(rows);
    Game::Utils::SystemRandom generatorRandom(7);
    auto ledger = std::make_shared<Ledger>(*timer, *timeCoef);
    level->Plugins().Add(std::make_shared<Game::Plugins::ViewLevel::GeneratorPlugin>(generatorRandom));
    level->Plugins().Add(calculator);
    level->Plugins().Add(std::make_shared<Game::Plugins::ViewLevel::CalculatorExperiencePlugin>());
    level->Plugins().Add(std::make_shared<Game::Plugins::ViewLevel::ProcessorFieldsPlugin>());
    level->Plugins().Add(std::make_shared<Game::Plugins::ViewLevel::AnalyticsPlugin>(
        std::make_shared<Game::Utils::Parameter<int>>()));
    level->Plugins().Add(ledger);
    Start();

    std::mt19937 script(2024);
    const auto pick = [&script](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(script);
    };
    int opened = 0;
    int upgraded = 0;
    int merges = 0;
    int trashes = 0;
    int restores = 0;
    const auto check = [&](const char* when) {
        if (coins->Value() != BigInteger(1000) + ledger->Expected || stats->Total != Earned() ||
            rate->Value() != ReSum()) {
            ADD_FAILURE() << when << ": earned " << Earned() << ", cycles paid " << ledger->Expected
                          << ", statistics " << stats->Total << "; coins per second " << rate->Value()
                          << ", re-summed " << ReSum();
            return false;
        }
        return true;
    };

    // An hour of 0.1 s frames; between frames the player opens boxes, merges,
    // trashes and changes city, and a speed-up runs in the middle third.
    for (int frame = 0; frame < 36000; ++frame) {
        std::vector<int> boxes;
        std::vector<std::pair<int, int>> pairs;
        std::vector<int> occupied;
        for (int i = 0; i < 21; ++i) {
            const ViewBuilding* a = plots[i]->Building();
            if (a == nullptr) {
                continue;
            }
            occupied.push_back(i);
            if (!a->IsUnpacked()) {
                boxes.push_back(i);
                continue;
            }
            for (int j = i + 1; j < 21; ++j) {
                const ViewBuilding* b = plots[j]->Building();
                if (b != nullptr && b->IsUnpacked() && b->Model().Level == a->Model().Level) {
                    pairs.emplace_back(i, j);
                }
            }
        }
        if (frame % 7 == 0 && !boxes.empty()) {
            // Every third box is offered as the city's last-but-one level,
            // and the offer is taken.
            const bool london = world->Active == world->London.get();
            upgrade->Offer.reset();
            if (opened % 3 == 0) {
                upgrade->Offer =
                    world->Ladder[london ? FakeWorld::LadderSize - 2 : FakeWorld::NewYorkTop - 1];
            }
            windows->Offered = {};
            plots[boxes[pick(boxes.size())]]->Click();
            if (ViewBuilding* offered = scene.Resolve(windows->Offered)) {
                offered->Upgrade();
                ++upgraded;
            }
            ++opened;
        }
        if (frame % 37 == 0 && !pairs.empty()) {
            const std::pair<int, int> pair = pairs[pick(pairs.size())];
            merges += level->OnMerge(*plots[pair.first], *plots[pair.second]) ? 1 : 0;
        } else if (frame % 401 == 0 && !occupied.empty()) {
            level->OnTag(*plots[occupied[pick(occupied.size())]], "Trash");
            ++trashes;
        }
        if (frame % 2000 == 1000) {
            world->Active = pick(2) == 0 ? world->NewYork.get() : world->London.get();
            level->ChangeCity();
            ++restores;
        }
        timer->Counting = frame >= 12000 && frame < 24000;
        timeCoef->SetValue(timer->Counting ? 3.0f : 1.0f);
        backend.Step(0.1f);
        events.clear();
        if (!check("frame")) {
            return;
        }
    }
    // The script did what it says (about 360 boxes, 120 of them upgraded,
    // 230 merges, 90 trashes and 11,500 payouts in the last run).
    EXPECT_GT(opened, 250);
    EXPECT_GT(upgraded, 80);
    EXPECT_GT(merges, 150);
    EXPECT_GT(trashes, 50);
    EXPECT_EQ(restores, 18);
    EXPECT_GT(ledger->SpedUpPayouts, 3000);
    EXPECT_GT(ledger->Payouts, 8000);

    // One huge frame: every opened building pays once, with no catching up.
    int standing = 0;
    for (const ViewField* plot : plots) {
        standing += plot->Building() != nullptr && plot->Building()->IsUnpacked() ? 1 : 0;
    }
    const int before = ledger->Payouts;
    backend.Step(3600.0f);
    EXPECT_EQ(ledger->Payouts - before, standing);
    check("the huge frame");
}

} // namespace
} // namespace FieldTesting
