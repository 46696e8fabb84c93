/*
 * Drives the shop window through a hand-built widget tree, with a world over a priced building
 * table, a real shop service and a fake board that counts free plots. The fixture wires everything
 * up while the window is hidden, and the service and the window share the same coins and state
 * parameters, so a press on a row can be checked on the coins, the board, the row and the labels
 * alike. A test first sets the highest building level, the offset and the free plots, then calls
 * Open, and only then reads rows or presses their buttons. Rows are addressed by building level,
 * which runs on from one city to the next.
 */
#include "ShopFakes.h"
#include "WindowFixture.h"
#include "core/models/ModelCity.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayoutGroup.h"
#include "framework/BigInteger.h"
#include "framework/NumericsExtension.h"
#include "framework/scene/PaginatorScroll.h"
#include "services/WorldRig.h"
#include "ui/UIShop.h"
#include "ui/UIShopItem.h"
#include "ui/UIShopService.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Config::City;
using Game::UI::UIShop;
using Game::UI::UIShopItem;
using Game::UI::UIShopService;
using Game::Utils::BigInteger;
using Game::Utils::Parameter;
using States = Game::UI::UIShopItem::States;

// The shop window built the way the scene builds it, over the world's
// building table (New York 20, London 20, Tokyo 5) and a programmatic board.
class ShopWindowTest : public Testing::WindowFixture {
public:
    // Builds the widgets first and connects the services after, leaving the window inactive so
    // that each test decides when it opens. The raw pointer kept in shop does not own the
    // component.
    ShopWindowTest() {
        Engine::GameObject& object = scene.CreateUIObject("UIShop");
        object.AddComponent<Engine::Canvas>(runtime.GetScreen());
        object.AddComponent<Engine::CanvasGroup>();
        Engine::GameObject& panel = scene.CreateUIObject("Panel", &object);
        Engine::GameObject& close = scene.CreateUIObject("ButtonClose", &panel);
        close.AddComponent<Engine::Image>();
        Engine::Button& closeButton = close.AddComponent<Engine::Button>();
        Engine::GameObject& view = scene.CreateUIObject("Scroll", &panel);
        Engine::RectTransform& viewRect = *view.GetRectTransform();
        viewRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        viewRect.SetPivot({0.0f, 0.0f});
        viewRect.SetSizeDelta({1000.0f, 1200.0f});
        Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
        Engine::GameObject& content = scene.CreateUIObject("Content", &view);
        // Pinned to the top of the view, as wide as it, as tall as its rows.
        Engine::RectTransform& contentRect = *content.GetRectTransform();
        contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        contentRect.SetPivot({0.5f, 1.0f});
        contentRect.SetSizeDelta({0.0f, 0.0f});
        content.AddComponent<Engine::VerticalLayoutGroup>().SetFitHeight(true);
        scroll.SetContent(content.GetRectTransform());
        object.AddComponent<Engine::Animator>(controller);
        shop = &object.AddComponent<UIShop>(runtime.Back());
        shop->RevenueCoins = Label(panel, "RevenueCoins");
        shop->RevenueBucks = Label(panel, "RevenueBucks");
        // The template row comes from MakeRow directly and not from the factory, so made does not
        // count it.
        shop->Item = Engine::Scene::HandleOf(MakeRow(content));
        shop->SetItemFactory([this](Engine::GameObject& parent) {
            ++made;
            return &MakeRow(parent);
        });
        shop->AddCloseButton(closeButton);
        shop->SetSoundsPlayer(&player);
        object.SetActive(false);

        // Order matters here: the world is initialised before its building models are handed on,
        // and the service has its board, models, coins and state before its own Initialize. The
        // window gets the service last, once it is ready.
        world.World->Initialize();
        service.SetLevel(&board);
        service.SetModelBuildings(world.World->ModelBuildings());
        service.SetUserRevenueCoins(coins);
        service.SetShopState(state);
        service.Initialize();
        shop->SetShopService(&service);
        // These are the same state and coins objects the service was given above. Separate
        // parameters would leave the window showing values that a purchase never changes.
        shop->SetShopState(state);
        shop->SetUserRevenueCoins(coins);
        shop->SetUserRevenueBucks(bucks);
        shop->SetUserBuildingLevelOffset(offset);
        shop->SetActiveCity(world.CurrentCity);
        shop->SetWorldService(world.World.get());
    }

    // Level L costs 100 (L + 1) before any purchase.
    static std::vector<Game::Models::ModelBuilding> PricedLadder() {
        // Levels are numbered across the cities in this order: 0 to 19 are New York, 20 to 39
        // London and 40 to 44 Tokyo. The tests rely on these bounds, so a change to the counts
        // must be carried into their expectations.
        std::vector<Game::Models::ModelBuilding> ladder =
            Testing::Ladder({{City::NewYork, 20}, {City::London, 20}, {City::Tokyo, 5}});
        for (Game::Models::ModelBuilding& row : ladder) {
            // Level 0 starts at 100, level 1 at 200 and level 9 at 1000, so the fixture's 1000
            // coins cover the first price of each low row the tests buy.
            row.BuildingPrice = BigInteger(100 * (row.Level + 1));
            row.CostCoef = 1.5f;
        }
        return ladder;
    }

    // Makes a row for both the template and the factory, so all rows have the same height. That
    // 200 and the view's height of 1200 are repeated as plain numbers in the scrolling test and
    // must change together with it.
    static UIShopItem& MakeRow(Engine::GameObject& parent) {
        UIShopItem& row = UIShopItem::Create(parent);
        row.GetGameObject().GetRectTransform()->SetSizeDelta({1000.0f, 200.0f});
        row.GetGameObject().AddComponent<Engine::LayoutElement>().SetMinHeight(200.0f);
        return row;
    }

    Engine::ComponentHandle<Engine::Label> Label(Engine::GameObject& parent, const char* name) {
        return Engine::Scene::HandleOf(scene.CreateUIObject(name, &parent).AddComponent<Engine::Label>(""));
    }

    std::string Text(Engine::ComponentHandle<Engine::Label> handle) const {
        return scene.Resolve(handle)->Text();
    }
    // Looks at the object's own active flag, so a button inside a hidden row is still judged by
    // its own setting. The row state test depends on this when it checks the rows of all cities.
    bool Shown(const Engine::Component* widget) const { return widget->GetGameObject().ActiveSelf(); }
    template <class T> bool Shown(Engine::ComponentHandle<T> handle) const {
        return Shown(scene.Resolve(handle));
    }

    // Shows the window with an empty argument and lets it settle, so presses made afterwards meet
    // an open window and not one still on its way in.
    void Open() {
        shop->Show(std::any());
        Settle();
    }

    // The index is the building level, which works because the list is in level order. A level
    // outside the list, a negative one included, makes at() throw instead of reading past the end.
    UIShopItem& Row(int level) { return *shop->Items().at(static_cast<std::size_t>(level)); }

    Testing::WorldRig world{PricedLadder()};
    Testing::FakeShopBoard board;
    std::shared_ptr<Parameter<BigInteger>> coins = std::make_shared<Parameter<BigInteger>>(BigInteger(1000));
    std::shared_ptr<Parameter<BigInteger>> bucks = std::make_shared<Parameter<BigInteger>>(BigInteger(7));
    std::shared_ptr<Parameter<int>> offset = std::make_shared<Parameter<int>>(0);
    std::shared_ptr<Parameter<UIShopService::Entries>> state =
        std::make_shared<Parameter<UIShopService::Entries>>();
    // Declared after board, so it is destroyed before the board whose address it was given.
    UIShopService service;
    UIShop* shop = nullptr;
    int made = 0;
};

TEST_F(ShopWindowTest, TheListHasARowForEveryBuildingAndShowsOnlyTheActiveCitys) {
    Open();
    const std::vector<UIShopItem*> rows = shop->Items();
    ASSERT_EQ(rows.size(), 45u);
    EXPECT_EQ(made, 44); // the template is the first row
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->Level(), static_cast<int>(i));
        // Of the 20 + 20 + 5 = 45 rows, only indexes 0 to 19 belong to New York, the city active
        // at the start.
        EXPECT_EQ(rows[i]->IsHidden(), i >= 20) << "row " << i;
        EXPECT_EQ(Shown(rows[i]), i < 20) << "row " << i;
    }
    // Coins are expected in the FormatM form, so the expected text is built with the same
    // function; the bucks are compared with a plain "7".
    EXPECT_EQ(Text(shop->RevenueCoins), Scripts::Utils::NumericsExtension::FormatM(BigInteger(1000)));
    EXPECT_EQ(Text(shop->RevenueBucks), "7");

    // Closing and opening again reuses the rows.
    shop->ClickClose();
    Settle();
    Open();
    EXPECT_EQ(shop->Items().size(), 45u);
    // An unchanged count shows that the second opening asked the factory for no further row.
    EXPECT_EQ(made, 44);

    // A city change while open shows the other city's rows.
    world.CityOf(City::London).CityAvailableState = Game::Config::CityAvailableState::Available;
    // London is made available before the switch, and the assertion below stops the test if the
    // world did not take the new city. No Settle follows, so the rows must have changed by the
    // time SetValue returns.
    world.CurrentCity->SetValue(City::London);
    ASSERT_EQ(world.World->ActiveCity()->CityAlias, City::London);
    for (UIShopItem* row : shop->Items()) {
        EXPECT_EQ(row->IsHidden(), row->Level() < 20 || row->Level() >= 40) << "row " << row->Level();
    }
}

// One starting position and the states expected from row 0 on. FirstRows is only a prefix: the
// states of later rows are not compared with it.
struct RowStateCase {
    int Highest;
    int Offset;
    std::vector<States> FirstRows;
};

class ShopRowStateTest : public ShopWindowTest, public testing::WithParamInterface<RowStateCase> {};

TEST_P(ShopRowStateTest, RowsUnlockByTheHighestBuildingLevelAndTheOffset) {
    // Both values are set before Open, so the rows are judged as they first appear.
    world.CityOf(City::NewYork).UserBuildingLevelMax->SetValue(GetParam().Highest);
    offset->SetValue(GetParam().Offset);
    Open();
    for (std::size_t i = 0; i < GetParam().FirstRows.size(); ++i) {
        EXPECT_EQ(Row(static_cast<int>(i)).State(), GetParam().FirstRows[i]) << "row " << i;
    }
    // The buttons follow the state.
    for (UIShopItem* row : shop->Items()) {
        // Runs over the rows of every city, hidden ones too, and ties each button to exactly one
        // state. The disabled button must stay off in all these cases.
        EXPECT_EQ(Shown(row->ButtonBuyLocked), row->State() == States::Locked);
        EXPECT_EQ(Shown(row->ButtonBuyEnabled), row->State() == States::Enabled);
        EXPECT_EQ(Shown(row->ButtonBuyVideo), row->State() == States::EnabledVideo);
        EXPECT_FALSE(Shown(row->ButtonBuyDisabled));
    }
}

// The last unlocked row is the highest level plus the offset, and it is the video one: 3 + 0 gives
// row 3, 3 - 2 gives row 1. Row 0 is the exception and stays Enabled, both when the sum is 0 and
// when it falls below, as with 1 - 2 = -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopRowStateTest,
    testing::Values(RowStateCase{3,
                                 0,
                                 {States::Enabled, States::Enabled, States::Enabled, States::EnabledVideo,
                                  States::Locked, States::Locked}},
                    RowStateCase{3, -2, {States::Enabled, States::EnabledVideo, States::Locked}},
                    RowStateCase{1, -2, {States::Enabled, States::Locked, States::Locked}},
                    RowStateCase{0, 0, {States::Enabled, States::Locked}}));

// In New York the first locked row is brought in just below the last
// unlocked one; the hidden rows of the other cities do not count.
TEST_F(ShopWindowTest, OpeningScrollsToTheFirstLockedRowAmongTheShownRows) {
    // A highest level of 9 with no offset unlocks rows 0 to 9, which makes row 10 the first locked
    // one.
    world.CityOf(City::NewYork).UserBuildingLevelMax->SetValue(9);
    Open();
    ASSERT_EQ(Row(10).State(), States::Locked);
    // Inactive objects are included in the search, and the first hit is taken because the fixture
    // adds a single scroll view.
    const Engine::ScrollRect& scroll =
        *scene.FindComponents<Engine::ScrollRect>(Engine::FindInactive::Include)[0];
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(),
                    Game::Utils::PaginatorScroll::Position(1200.0f, 200.0f, 20, 9));
    // The same formula with all 45 rows must give another position; otherwise the check above
    // could not tell whether hidden rows were counted.
    EXPECT_NE(scroll.VerticalNormalizedPosition(),
              Game::Utils::PaginatorScroll::Position(1200.0f, 200.0f, 45, 9));
}

TEST_F(ShopWindowTest, BuyingARowChargesItsPriceOnceAndRepricesTheRow) {
    // Level 4 leaves rows 0 to 3 for sale for coins, and the single free plot allows just one of
    // those purchases to succeed.
    world.CityOf(City::NewYork).UserBuildingLevelMax->SetValue(4);
    board.FreePlots = 1;
    Open();
    // Read before the press, because the purchase reprices the row and the old price would be
    // lost.
    const BigInteger price = Row(1).CurrentCost();
    ASSERT_GT(price, BigInteger(0));
    ASSERT_LE(price, coins->Value());
    EXPECT_TRUE(scene.Resolve(Row(1).ButtonBuyEnabled)->Click());
    EXPECT_EQ(coins->Value(), BigInteger(1000) - price);
    EXPECT_EQ(board.Placed, std::vector<int>{1});
    EXPECT_EQ(Row(1).CurrentCost(), service.Find(1)->Cost());
    EXPECT_EQ(Text(Row(1).TextCostEnabled),
              Scripts::Utils::NumericsExtension::FormatM(service.Find(1)->Cost()));
    EXPECT_EQ(Text(shop->RevenueCoins), Scripts::Utils::NumericsExtension::FormatM(coins->Value()));
    EXPECT_EQ(Sounds().back(), "Purchase");

    // The board is full now: the next press charges nothing.
    const BigInteger left = coins->Value();
    // Row 1 cost 200, so 800 coins remain against a price of 100 for row 0. Money is therefore not
    // the reason for the refusal; the full board is.
    scene.Resolve(Row(0).ButtonBuyEnabled)->Click();
    EXPECT_EQ(coins->Value(), left);
    EXPECT_EQ(board.Placed.size(), 1u);
    EXPECT_TRUE(board.Queued.empty());
    EXPECT_EQ(Sounds().back(), "ButtonClick");

    // A press while the shop closes does nothing.
    board.FreePlots = 1;
    // A plot is free again, so only the closing can stop this press. It has to come before Settle,
    // while the window is still going away; the board is resumed once by the time that has
    // finished.
    shop->ClickClose();
    scene.Resolve(Row(0).ButtonBuyEnabled)->Click();
    EXPECT_EQ(coins->Value(), left);
    Settle();
    EXPECT_EQ(board.Resumed, 1);
}

// What a row's purchase tells the task counters and the level statistics.
struct RowReports : Game::UI::IHudTaskCounters, Game::UI::IHudPlayerStatLevel {
    void Get(int level) override { Calls.push_back("get " + std::to_string(level)); }
    void Buy() override { Calls.push_back("buy"); }
    void AddSpentCoinsBuilding(const BigInteger& coins) override {
        Calls.push_back("spent " + coins.ToString());
    }
    void AddReceivedCoinsTourist(const BigInteger& coins) override {
        Calls.push_back("tourists " + coins.ToString());
    }
    // Both interfaces write to this one list, so a test can check the order of calls across them
    // and not just within each.
    std::vector<std::string> Calls;
};

TEST_F(ShopWindowTest, ARowPurchaseReportsTheBuildingThePurchaseAndThePricePaid) {
    const auto reports = std::make_shared<RowReports>();
    shop->SetTasks(reports);
    shop->SetPlayerStatLevel(reports);
    world.CityOf(City::NewYork).UserBuildingLevelMax->SetValue(4);
    board.FreePlots = 1;
    Open();
    // Taken before the press for the same reason as in the purchase test: the report must carry
    // the price paid, not the next one.
    const BigInteger price = Row(2).CurrentCost();
    scene.Resolve(Row(2).ButtonBuyEnabled)->Click();
    EXPECT_EQ(reports->Calls, (std::vector<std::string>{"spent " + price.ToString(), "get 2", "buy"}));
    // A purchase the board refuses reports nothing.
    scene.Resolve(Row(1).ButtonBuyEnabled)->Click();
    EXPECT_EQ(reports->Calls.size(), 3u);
}

TEST_F(ShopWindowTest, TheVideoRowWithoutAnAdGrantsNothing) {
    world.CityOf(City::NewYork).UserBuildingLevelMax->SetValue(2);
    board.FreePlots = 4;
    Open();
    ASSERT_EQ(Row(2).State(), States::EnabledVideo);
    // Four plots are free, so the board is not what blocks the grant: no ad mediator has been set
    // yet.
    scene.Resolve(Row(2).ButtonBuyVideo)->Click();
    EXPECT_TRUE(board.Placed.empty());

    Testing::FakeRewardedAd ad;
    service.SetAdMediator(&ad);
    scene.Resolve(Row(2).ButtonBuyVideo)->Click();
    // One watched ad places two buildings of the row's level. The coins stay at 1000 and the
    // purchase count at 0, so the grant is not treated as a purchase.
    EXPECT_EQ(board.Placed, (std::vector<int>{2, 2}));
    EXPECT_EQ(coins->Value(), BigInteger(1000));
    EXPECT_EQ(service.Find(2)->PurchaseCount(), 0);
}

} // namespace
