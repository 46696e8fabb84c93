/*
 * Checks the shop service from its price arithmetic up to its saved record: purchases for coins,
 * grants for a video, refusals, and loading of damaged data. Shop connects the service to a fake
 * board, a coin balance and an observed list of entries. Launch connects it to a container and a
 * storage instead, so making a second Launch over the same store plays the next start of the game.
 * Just the purchase counts are saved; each price is worked out again from the model and its count.
 */
#include "ShopFakes.h"
#include "core/Container.h"
#include "core/DamagedEntries.h"
#include "core/MainFields.h"
#include "core/NamedValues.h"
#include "core/storage/ServiceStorage.h"
#include "core/storage/StoredKeys.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "support/LogCapture.h"
#include "ui/StoreState.h"
#include "ui/UIShopService.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Game::Models::ModelBuilding;
using Game::UI::UIShopService;
using Game::Utils::BigInteger;
using Game::Utils::Parameter;
using Testing::FakeRewardedAd;
using Testing::FakeShopBoard;
using Testing::ShopLadder;

// A cost coefficient with the prices it must give for a base price of 100.
struct PriceCase {
    float Coef;
    std::vector<int> Prices; // after 0, 1, 2, ... purchases
};

class ShopPriceTest : public testing::TestWithParam<PriceCase> {};

// The factor is taken in single precision: 1.15f lies just below 1.15, so the
// first factor cuts to 1.14 where a double would give 1.15.
TEST_P(ShopPriceTest, EachPurchaseMultipliesThePriceByTheCostCoefficient) {
    // Level 0 of the ladder costs price * 1, so the base is exactly 100 and the expected prices
    // read as percentages of it.
    ModelBuilding model = ShopLadder(1, 100, GetParam().Coef)[0];
    UIShopService::StateInfo entry(model);
    for (std::size_t count = 0; count < GetParam().Prices.size(); ++count) {
        EXPECT_EQ(entry.Cost(), BigInteger(GetParam().Prices[count])) << "after " << count << " purchases";
        entry.IncrementPurchaseCount();
    }
}

INSTANTIATE_TEST_SUITE_P(Coefficients, ShopPriceTest,
                         testing::Values(PriceCase{1.5f, {100, 150, 225, 337, 506}},
                                         PriceCase{1.15f, {100, 114, 132, 152}},
                                         PriceCase{1.0f, {100, 100, 100}}));

TEST(ShopPrice, NoModelCostsNothingAndAHugeCountStaysAFinitePrice) {
    // An entry without a model has no price to grow, so it costs zero rather than failing.
    EXPECT_EQ(UIShopService::StateInfo(std::nullopt).Cost(), BigInteger(0));
    const ModelBuilding model = ShopLadder(1, 100, 1.5f)[0];
    const BigInteger huge = UIShopService::Price(model, 100000);
    EXPECT_GT(huge, BigInteger::Pow10(300));
    // The growth has a ceiling: 1.5 to the power of 100000 is far beyond a double, so from some
    // count on the price stops rising and doubling the count changes nothing.
    EXPECT_EQ(UIShopService::Price(model, 200000), huge);
}

// A service with five levels costing 100 to 500, a balance of 1000 and a board without free plots
// until a test sets some. Board, Coins and State are declared before Service, so they are
// destroyed after it.
struct Shop {
    Shop() {
        Service.SetLevel(&Board);
        Service.SetModelBuildings(ShopLadder(5));
        Service.SetUserRevenueCoins(Coins);
        Service.SetShopState(State);
        // Subscribing does not call back at once: Notified is still zero until the first change,
        // which is why a single Initialize is expected to give 1.
        State->Subscribe([this](const UIShopService::Entries&) { ++Notified; });
    }

    // Refers into the service's own table. Level and index agree because the ladder numbers its
    // rows from zero.
    const ModelBuilding& Model(int level) const {
        return Service.ModelBuildings()[static_cast<std::size_t>(level)];
    }
    std::vector<std::int64_t> Counts() const {
        std::vector<std::int64_t> counts;
        for (const UIShopService::StateInfo& entry : State->Value()) {
            counts.push_back(entry.PurchaseCount());
        }
        return counts;
    }

    FakeShopBoard Board;
    std::shared_ptr<Parameter<BigInteger>> Coins = std::make_shared<Parameter<BigInteger>>(BigInteger(1000));
    std::shared_ptr<Parameter<UIShopService::Entries>> State =
        std::make_shared<Parameter<UIShopService::Entries>>();
    UIShopService Service;
    int Notified = 0;
};

TEST(UIShopServiceTest, InitializeMakesOneEntryPerLevelOnceAndTellsEachTime) {
    Shop shop;
    shop.Service.Initialize();
    ASSERT_EQ(shop.State->Value().size(), 5u);
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(shop.State->Value()[static_cast<std::size_t>(level)].Model()->Level, level);
        EXPECT_EQ(shop.Service.Find(level)->Cost(), shop.Model(level).BuildingPrice);
    }
    EXPECT_EQ(shop.Notified, 1);
    // A second call must not append another five entries, yet observers are told again.
    shop.Service.Initialize();
    EXPECT_EQ(shop.State->Value().size(), 5u);
    EXPECT_EQ(shop.Notified, 2);
    // Levels on both sides of the table, one past the end and one below zero, give null.
    EXPECT_EQ(shop.Service.Find(5), nullptr);
    EXPECT_EQ(shop.Service.Find(-1), nullptr);
}

TEST(UIShopServiceTest, BuyingForCoinsDebitsThePricePaidPlacesAndReprices) {
    Shop shop;
    shop.Board.FreePlots = 3;
    shop.Service.Initialize();
    // Taken after Initialize, so the difference below counts the notifications of the purchases
    // alone, one for each.
    const int before = shop.Notified;

    ASSERT_TRUE(shop.Service.CreateBuilding(shop.Model(1))); // 200
    ASSERT_TRUE(shop.Service.CreateBuilding(shop.Model(1))); // 300
    EXPECT_EQ(shop.Coins->Value(), BigInteger(500));
    EXPECT_EQ(shop.Board.Placed, (std::vector<int>{1, 1}));
    EXPECT_EQ(shop.Counts(), (std::vector<std::int64_t>{0, 2, 0, 0, 0}));
    // Level 1 starts at 200, and two purchases raise it by 1.5 * 1.5 = 2.25 to 450. The debits
    // were 200 and 300, the prices before each purchase went up.
    EXPECT_EQ(shop.Service.Find(1)->Cost(), BigInteger(450));
    EXPECT_EQ(shop.Notified, before + 2);

    // Exactly the price left is enough.
    shop.Coins->SetValue(BigInteger(450));
    ASSERT_TRUE(shop.Service.CreateBuilding(shop.Model(1)));
    EXPECT_EQ(shop.Coins->Value(), BigInteger(0));
}

// Coins and free plots to start from; Why appears in the failure message.
struct RefusedCase {
    const char* Why;
    int Coins;
    int FreePlots;
};

class ShopRefusedTest : public testing::TestWithParam<RefusedCase> {};

// A refused purchase hands out nothing: no coins taken, no building placed
// or queued, no count, no price change, nobody told.
TEST_P(ShopRefusedTest, ARefusedPurchaseChangesNothing) {
    Shop shop;
    shop.Board.FreePlots = GetParam().FreePlots;
    shop.Coins->SetValue(BigInteger(GetParam().Coins));
    shop.Service.Initialize();
    const int before = shop.Notified;

    // Level 2 costs 300, so 299 coins are one short.
    EXPECT_FALSE(shop.Service.CreateBuilding(shop.Model(2))) << GetParam().Why;
    EXPECT_EQ(shop.Coins->Value(), BigInteger(GetParam().Coins));
    EXPECT_TRUE(shop.Board.Placed.empty());
    EXPECT_TRUE(shop.Board.Queued.empty());
    EXPECT_EQ(shop.Counts(), (std::vector<std::int64_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(shop.Service.Find(2)->Cost(), BigInteger(300));
    EXPECT_EQ(shop.Notified, before);
}

// The full board with 5000 coins shows that money alone is not enough: the purchase must fail
// without a debit and, unlike a video grant, without queueing the building.
INSTANTIATE_TEST_SUITE_P(Cases, ShopRefusedTest,
                         testing::Values(RefusedCase{"one coin short", 299, 4},
                                         RefusedCase{"board full", 5000, 0},
                                         RefusedCase{"short and full", 0, 0}));

TEST(UIShopServiceTest, AModelOutsideTheTableIsRefusedAndLogged) {
    Testing::LogCapture log;
    Shop shop;
    shop.Board.FreePlots = 1;
    shop.Service.Initialize();
    ModelBuilding stranger = shop.Model(0);
    // Coins and a free plot are both at hand, so the level outside the five rows is the one reason
    // left to refuse.
    stranger.Level = 9;
    EXPECT_FALSE(shop.Service.CreateBuilding(stranger));
    EXPECT_EQ(shop.Coins->Value(), BigInteger(1000));
    EXPECT_TRUE(log.Contains("[UIShopService]"));
}

// HasAd says whether the service is given an ad at all, Rewards what that ad answers, and Granted
// the expected result.
struct VideoCase {
    const char* Why;
    bool HasAd;
    bool Rewards;
    bool Forced;
    bool Granted;
};

class ShopVideoTest : public testing::TestWithParam<VideoCase> {};

// The video grant never touches the coins, the count or the price; a grant
// without free plots goes to the field's queue.
TEST_P(ShopVideoTest, TheVideoGrantsTwoBuildingsOnlyWhenRewardedOrForced) {
    const VideoCase& c = GetParam();
    Shop shop;
    // One plot for the two buildings asked for, so a grant has to show both paths: the first is
    // placed and the second queued.
    shop.Board.FreePlots = 1;
    FakeRewardedAd ad;
    ad.Rewards = c.Rewards;
    if (c.HasAd) {
        shop.Service.SetAdMediator(&ad);
    }
    shop.Service.Initialize();
    const int before = shop.Notified;

    Game::Utils::Task<bool> grant = shop.Service.CreateBuildingByVideo(shop.Model(3), c.Forced, 2);
    // The fake ad answers without suspending, so the result is ready when the call returns.
    ASSERT_TRUE(grant.IsDone());
    EXPECT_EQ(grant.Result(), c.Granted) << c.Why;
    // An ad that is present is shown even when the grant is forced; the forced case differs in
    // that its missing reward does not stop the grant.
    EXPECT_EQ(ad.Shown, c.HasAd ? 1 : 0);
    if (c.Granted) {
        EXPECT_EQ(shop.Board.Placed, std::vector<int>{3});
        EXPECT_EQ(shop.Board.Queued, std::vector<int>{3});
    } else {
        EXPECT_TRUE(shop.Board.Placed.empty());
        EXPECT_TRUE(shop.Board.Queued.empty());
    }
    EXPECT_EQ(shop.Coins->Value(), BigInteger(1000));
    EXPECT_EQ(shop.Counts(), (std::vector<std::int64_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(shop.Notified, before);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopVideoTest,
                         testing::Values(VideoCase{"rewarded", true, true, false, true},
                                         VideoCase{"not rewarded", true, false, false, false},
                                         VideoCase{"forced", true, false, true, true},
                                         VideoCase{"no ad yet", false, false, false, false}));

TEST(UIShopServiceTest, LoadCopiesCountsByIndexIgnoresTheSurplusAndTellsOnce) {
    Testing::LogCapture log;
    Shop shop;
    // Seven saved counts for five levels. The negative one is raised to zero, and 7 and 9 have no
    // level and are dropped with a log line. No Initialize came before, so loading makes the
    // entries itself.
    shop.Service.SetState({{2}, {-4}, {1}, {0}, {0}, {7}, {9}});
    EXPECT_EQ(shop.Counts(), (std::vector<std::int64_t>{2, 0, 1, 0, 0}));
    EXPECT_EQ(shop.Service.Find(0)->Cost(), BigInteger(225));
    // Level 2 starts at 300 and has one purchase, so 300 * 1.5 = 450.
    EXPECT_EQ(shop.Service.Find(2)->Cost(), BigInteger(450));
    EXPECT_EQ(shop.Notified, 1);
    EXPECT_TRUE(log.Contains("the rest are ignored"));

    Shop empty;
    // An empty list still gives every level an entry with a count of zero and tells the observers
    // once.
    empty.Service.SetState({});
    EXPECT_EQ(empty.Counts(), (std::vector<std::int64_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(empty.Notified, 1);
}

// One launch of the save path with the shop's record in its row, over the
// SQLite store in a temporary folder.
struct Launch {
    // The order of the steps matters. The values are registered before the service takes its coin
    // balance from them, and the service has its models before the record is loaded into it.
    // Saving is enabled last, when loading is over and the entries exist. The caller owns the
    // store and has to keep it open as long as the launch lives.
    explicit Launch(Engine::IPreferenceStore& store) : Storage(store) {
        Game::Services::NamedValues::Register(Values, [] { return Game::Utils::DateTime(); });
        Game::Services::NamedValues::RegisterConfigurationValues(Values, {});
        // The factory hands out the service held by this object, so the save path and the test
        // work on the same one. It captures this, so a Launch has to stay where it was made.
        Values.Register<UIShopService>([this](Game::Container&) { return Service; });
        Service->SetLevel(&Board);
        Service->SetModelBuildings(ShopLadder(5));
        Service->SetUserRevenueCoins(
            Values.Resolve<Parameter<BigInteger>>(Game::MainFields::UserRevenueCoinsField));
        Game::Services::StoredKeys::StateItems states;
        states.push_back(Game::UI::StoreState::Prepare(Values));
        Game::Services::StoredKeys::AddTo(
            Storage, Values, [] { return Game::Utils::DateTime(); }, std::move(states));
        Loaded = Storage.Load();
        // Runs after the load and must keep the loaded counts; when nothing was saved, it makes
        // the entries with zero counts.
        Service->Initialize();
        Storage.EnableSaving();
    }

    // Reads the counts through GetState, the form that goes into the save, rather than from the
    // entries.
    std::vector<std::int64_t> Counts() const {
        std::vector<std::int64_t> counts;
        for (const UIShopService::State& state : Service->GetState()) {
            counts.push_back(state.PurchaseCount);
        }
        return counts;
    }

    FakeShopBoard Board;
    Game::Container Values;
    std::shared_ptr<UIShopService> Service = std::make_shared<UIShopService>();
    Game::Services::ServiceStorage Storage;
    Game::Services::ServiceStorage::LoadSummary Loaded;
};

// The failure is added without stopping, since a fatal assertion cannot be used in a function that
// returns a value. Callers therefore check Ok before they use the store.
Engine::SqlitePreferenceStore::Result OpenStore(const std::string& path) {
    Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
    if (!opened.Ok()) {
        ADD_FAILURE() << opened.Error;
    }
    return opened;
}

TEST(StoreStateTest, TheCountsRoundTripThroughTheSaveFileAndPricesAreWorkedOutAgain) {
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    {
        // The inner scope ends the first launch and closes its store before the file is opened
        // again, so the second launch can take the counts from nowhere but the file.
        Engine::SqlitePreferenceStore::Result opened = OpenStore(path);
        ASSERT_TRUE(opened.Ok());
        Launch first(*opened.Store);
        const std::vector<std::string> keys = first.Storage.Keys();
        // After the balances, which load first.
        ASSERT_GE(keys.size(), 4u);
        EXPECT_EQ(keys[2], Game::MainFields::UserRevenueBucksField);
        EXPECT_EQ(keys[3], "StoreState");
        first.Board.FreePlots = 5;
        first.Values.Resolve<Parameter<BigInteger>>(Game::MainFields::UserRevenueCoinsField)
            ->SetValue(BigInteger(10000));
        ASSERT_TRUE(first.Service->CreateBuilding(first.Service->ModelBuildings()[0]));
        ASSERT_TRUE(first.Service->CreateBuilding(first.Service->ModelBuildings()[0]));
        ASSERT_TRUE(first.Service->CreateBuilding(first.Service->ModelBuildings()[4]));
        ASSERT_TRUE(first.Storage.SaveSettings());

        // The record holds one object per level in level order, zeros included, because the
        // position is what ties a count to its level. No price is written.
        const nlohmann::json written = nlohmann::json::parse(opened.Store->GetString("StoreState"));
        EXPECT_EQ(written["Value"], nlohmann::json::parse(R"([{"PurchaseCount":2},{"PurchaseCount":0},
            {"PurchaseCount":0},{"PurchaseCount":0},{"PurchaseCount":1}])"));
    }
    Engine::SqlitePreferenceStore::Result reopened = OpenStore(path);
    ASSERT_TRUE(reopened.Ok());
    Launch second(*reopened.Store);
    EXPECT_EQ(second.Counts(), (std::vector<std::int64_t>{2, 0, 0, 0, 1}));
    EXPECT_EQ(second.Service->Find(0)->Cost(), BigInteger(225));
    // Level 4 starts at 500, and its one purchase makes it 750.
    EXPECT_EQ(second.Service->Find(4)->Cost(), BigInteger(750));
    // 10000 - 100 - 150 - 500
    EXPECT_EQ(second.Values.Resolve<Parameter<BigInteger>>(Game::MainFields::UserRevenueCoinsField)->Value(),
              BigInteger(9250));
}

TEST(StoreStateTest, ADamagedRecordLeavesEveryCountAtZeroAndTheOtherKeysLoad) {
    // Text that does not parse, a count of the wrong type, and a well-formed record that carries
    // another name.
    for (const char* damaged : {"not json", R"({"Name":"StoreState","Value":[{"PurchaseCount":"many"}]})",
                                R"({"Name":"WorldState","Value":[{"PurchaseCount":3}]})"}) {
        Testing::TempFolder folder;
        const std::string path = folder.File("preferences.sqlite");
        {
            Engine::SqlitePreferenceStore::Result opened = OpenStore(path);
            ASSERT_TRUE(opened.Ok());
            // The damage is written through the store and flushed before the scope closes it, so
            // the launch below meets it as saved data.
            opened.Store->SetString("StoreState", damaged);
            opened.Store->Flush();
        }
        Testing::LogCapture log;
        Engine::SqlitePreferenceStore::Result reopened = OpenStore(path);
        ASSERT_TRUE(reopened.Ok());
        Launch launch(*reopened.Store);
        EXPECT_EQ(launch.Counts(), (std::vector<std::int64_t>{0, 0, 0, 0, 0})) << damaged;
        EXPECT_EQ(launch.Service->Find(0)->Cost(), BigInteger(100));
        // Either outcome will do, a record that failed or one that loaded in part, but there must
        // be exactly one: every other key loads cleanly.
        EXPECT_EQ(launch.Loaded.Failed + launch.Loaded.Partial, 1) << damaged;
        EXPECT_TRUE(log.Contains("StoreState")) << damaged;
        EXPECT_TRUE(Testing::KeepsAside(*reopened.Store, "StoreState")) << damaged;
    }
}

// The counts are saved by level: a damaged count costs that level its
// purchases, and every level after it keeps its own.
TEST(StoreStateTest, ADamagedCountKeepsItsLevelsPlaceAndTheOthersLoad) {
    // Four elements for five levels: a good count, a count of the wrong type, an element that is
    // no object, and another good count. Level 3 must still get its 1, and level 4, absent from
    // the record, starts at zero.
    const std::string saved =
        R"({"Name":"StoreState","Value":[{"PurchaseCount":2},{"PurchaseCount":"many"},5,{"PurchaseCount":1}]})";
    Engine::MemoryPreferenceStore store;
    store.SetString("StoreState", saved);
    Testing::LogCapture log;
    Launch launch(store);
    EXPECT_EQ(launch.Counts(), (std::vector<std::int64_t>{2, 0, 0, 1, 0}));
    EXPECT_EQ(launch.Service->Find(0)->Cost(), BigInteger(225));
    // Level 3 starts at 400, and one purchase gives 600. Had the damaged elements been skipped
    // over, the count would have landed on level 1.
    EXPECT_EQ(launch.Service->Find(3)->Cost(), BigInteger(600));
    EXPECT_EQ(launch.Loaded.Partial, 1);
    // Elements are numbered from zero, so element 1 is the one whose count is "many".
    EXPECT_TRUE(log.Contains(
        "[ServiceStorage] The saved \"StoreState\" loaded without its damaged parts: element 1: "));
    const std::vector<Engine::IPreferenceStore::AsideValue> kept = store.ValuesKeptAside();
    ASSERT_EQ(kept.size(), 1u);
    // The whole original text is kept, good counts included, not just the damaged elements.
    EXPECT_EQ(kept[0].Value, saved);
}

// The shop record with each damage the save file's table can hold: every
// count starts at zero, the balance still loads, and what the record held is
// kept aside in the file.
TEST(StoreStateTest, EveryDamageOfTheRecordInTheFileCostsTheRecordAlone) {
    // Reaches the balance through the container, the same object that the storage saves and loads.
    const auto coins = [](Launch& launch) -> Parameter<BigInteger>& {
        return *launch.Values.Resolve<Parameter<BigInteger>>(Game::MainFields::UserRevenueCoinsField);
    };
    Testing::TryEveryDamage(
        "StoreState",
        [&](Engine::IPreferenceStore& store) {
            Launch first(store);
            // Counts other than zero, so the zeros expected after the damage show that the record
            // was really lost, while the balance of 777 shows that its neighbour was not.
            first.Service->SetState({{3}, {1}});
            coins(first).SetValue(BigInteger(777));
            ASSERT_TRUE(first.Storage.SaveSettings());
        },
        [&](Engine::IPreferenceStore& store) {
            Launch second(store);
            EXPECT_EQ(second.Counts(), (std::vector<std::int64_t>{0, 0, 0, 0, 0}));
            EXPECT_EQ(coins(second).Value(), BigInteger(777));
        });
}

} // namespace
