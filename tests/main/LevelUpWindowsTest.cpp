// The rewards of progress in the running game, headless: the level-up window
// the board opens at a new level, and the upgrade offer a tapped box opens,
// with a video the test decides the end of.
#include "GameRig.h"
#include "core/MainFields.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelPacking.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/MemoryPreferenceStore.h"
#include "field/DragDrop.h"
#include "field/IUpgradeOffer.h"
#include "field/ViewBuilding.h"
#include "field/ViewLevel.h"
#include "field/plugins/IGeneratorPlugin.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "main/Main.h"
#include "services/WorldService.h"
#include "services/tasks/ServiceTasks.h"
#include "services/tasks/TaskCounter.h"
#include "support/PendingRewardedAd.h"
#include "ui/UIExperience.h"
#include "ui/UIHud.h"
#include "ui/UIUpgrade.h"
#include "ui/windows/Popups.h"
#include "ui/windows/PresentationQueue.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

using Game::Models::ModelBuilding;
using Game::Models::ModelCity;
using Game::Utils::BigInteger;
using Platform::Utils::BigDecimal;
using Testing::GameRig;

// Always offers the same building.
struct FixedOffer final : Game::Views::IUpgradeOffer {
    std::optional<ModelBuilding> GetUpgrade() override { return Offer; }
    std::optional<ModelBuilding> Offer;
};

const Game::UI::Windows::IWindow* AsWindow(const Game::UI::Windows::IWindow* window) {
    return window;
}

class LevelUpWindowsTest : public ::testing::Test {
protected:
    LevelUpWindowsTest() {
        store.SetInt(Game::MainFields::TutorialPassedField, 1);
        store.SetInt(Game::MainFields::TutorialFirstMergeDoneField, 1);
        store.SetInt(Game::MainFields::TutorialShopPassedField, 1);
        store.SetInt(Game::MainFields::TutorialXSpeedPassedField, 1);
    }
    void SetUp() override {
        rig.emplace(store);
        ASSERT_TRUE(rig->StartUp());
        Content().LevelUp.Window->SetRewardedAd(&ad);
        Content().Upgrade.Window->SetRewardedAd(&ad);
        // No boxes but the test's.
        Level().Plugins().PausePlugin<Game::Plugins::IGeneratorPlugin>(true);
        Level().SetServiceUpgrade(offer);
    }

    Game::Scenes::SceneContent& Content() { return rig->Content(); }
    Game::Views::ViewLevel& Level() { return rig->Level(); }
    Game::Container& Services() { return *rig->GetMain().GetContainer(); }
    Game::Services::WorldService& World() { return *Services().Resolve<Game::Services::WorldService>(); }
    ModelCity& NewYork() { return *World().GetModelCity(Game::Config::City::NewYork); }
    const Game::UI::Windows::IWindow* Top() { return rig->GetMain().GetPopups()->TopWindow(); }
    std::shared_ptr<Game::Utils::Parameter<BigInteger>> Value(const char* field) {
        return Services().Resolve<Game::Utils::Parameter<BigInteger>>(field);
    }
    BigDecimal CoinsPerSecond() {
        return Services()
            .Resolve<Game::Utils::Parameter<BigDecimal>>(Game::MainFields::UserRevenueCoinsSecField)
            ->Value();
    }
    BigInteger Counter(const char* name) {
        return Services().Resolve<Game::Services::ServiceTasks>()->FindParameter(name)->Value();
    }
    bool Gestures() { return Content().Field.DragDrop->IsEnabled(); }
    void Tap(const Engine::Button& button) {
        const Engine::Vector2 at = GameRig::ScreenPointOf(button);
        rig->Backend().Tap(at.x, at.y);
        rig->Backend().Step();
        rig->Backend().Step();
    }
    void PressBack() {
        rig->Backend().PressBack();
        rig->Backend().Step();
    }
    void Settle() { rig->Backend().Advance(1.0); }
    std::string Text(Engine::ComponentHandle<Engine::Label> handle) {
        const Engine::Label* label = rig->Backend().GetScene().Resolve(handle);
        return label != nullptr ? label->Text() : "?";
    }
    const ModelBuilding& Ladder(int level) {
        return World().ModelBuildings().at(static_cast<std::size_t>(level));
    }
    // A box of `level` on the board, tapped open with `offered` on offer.
    Game::Views::ViewBuilding& TapBox(int level, int offered) {
        offer->Offer = Ladder(offered);
        Game::Views::ViewBuilding* box =
            Level().GenerateBuilding(Ladder(level), Game::Models::ModelPacking::UsualPacking(), false);
        EXPECT_NE(box, nullptr);
        Settle();
        box->Click();
        Settle();
        return *box;
    }

    Engine::MemoryPreferenceStore store;
    std::optional<GameRig> rig;
    Testing::PendingRewardedAd ad;
    std::shared_ptr<FixedOffer> offer = std::make_shared<FixedOffer>();
};

// Two levels in quick succession: each window in turn, each level paid once,
// and the board stays frozen until the HUD is on top again.
TEST_F(LevelUpWindowsTest, EachNewLevelIsCelebratedInTurnOverAFrozenBoard) {
    const int plots = World().GetBuildingCountMax()->Value();
    const BigInteger coins = Value(Game::MainFields::UserRevenueCoinsField)->Value();
    NewYork().UserLevel->SetValue(1);
    NewYork().UserLevel->SetValue(2);
    Settle();
    Game::UI::UIExperience& window = *Content().LevelUp.Window;
    ASSERT_EQ(Top(), AsWindow(&window));
    EXPECT_EQ(Text(window.LevelText), "2");
    EXPECT_FALSE(Gestures());

    const BigInteger level2 = NewYork().ModelExperiences[1].LevelUpRewardCoins;
    const BigInteger level3 = NewYork().ModelExperiences[2].LevelUpRewardCoins;
    // The next level comes up in the same window as this one goes.
    Tap(*Content().LevelUp.Close);
    Settle();
    ASSERT_EQ(Top(), AsWindow(&window));
    EXPECT_EQ(Text(window.LevelText), "3");
    // Frozen all through: the level-2 window's exit never thawed the board
    // under the level-3 one.
    EXPECT_FALSE(Gestures());
    Tap(*Content().LevelUp.Close);
    Settle();
    EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    EXPECT_TRUE(Gestures());
    EXPECT_EQ(Value(Game::MainFields::UserRevenueCoinsField)->Value(), coins + level2 + level3);
    EXPECT_EQ(World().GetBuildingCountMax()->Value(),
              std::max(plots, NewYork().ModelExperiences[2].MaxBuilding));
}

// A city's shift turns global levels into levels in the city.
TEST_F(LevelUpWindowsTest, TheOfferShowsBothBuildingsWithTheirBadgesInTheCity) {
    NewYork().BuildingLevelShift = 10;
    TapBox(11, 12);
    Game::UI::UIUpgrade& window = *Content().Upgrade.Window;
    ASSERT_EQ(Top(), AsWindow(&window));
    EXPECT_EQ(Text(window.CurrentBuildingTextBadgeLevel), "2");
    EXPECT_EQ(Text(window.NewBuildingTextBadgeLevel), "3");
    EXPECT_EQ(Text(window.CurrentBuildingTitle), Ladder(11).Name);
    EXPECT_EQ(Text(window.NewBuildingTitle), Ladder(12).Name);
    EXPECT_FALSE(Gestures());
}

// The close button and the back key open the box as it was packed, once,
// however often they are pressed while the window goes: its income counts once.
TEST_F(LevelUpWindowsTest, ClosingOpensTheBoxAsPackedOnce) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back key" : "close button");
        const BigDecimal before = CoinsPerSecond();
        const BigInteger boxes = Counter("box");
        Game::Views::ViewBuilding& box = TapBox(2, 4);
        ASSERT_EQ(Top(), AsWindow(Content().Upgrade.Window));
        if (back) {
            PressBack();
        } else {
            Tap(*Content().Upgrade.Close);
        }
        Tap(*Content().Upgrade.Close);
        Content().Upgrade.Window->ClickClose();
        Settle();
        EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
        EXPECT_TRUE(box.IsUnpacked());
        EXPECT_EQ(box.Model().Level, 2);
        EXPECT_EQ(CoinsPerSecond(), before + Ladder(2).ProfitPerSec);
        EXPECT_EQ(Counter("box"), boxes + BigInteger(1));
    }
}

struct VideoCase {
    const char* Name;
    bool Available;
    bool Rewarded;
};

TEST_F(LevelUpWindowsTest, OnlyARewardedVideoOpensTheBoxAsTheBetterBuilding) {
    const VideoCase cases[] = {
        {"rewarded", true, true}, {"not rewarded", true, false}, {"no video", false, false}};
    for (const VideoCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ad.Available = c.Available;
        const BigDecimal before = CoinsPerSecond();
        const BigInteger videos = Counter("video");
        Game::Views::ViewBuilding& box = TapBox(2, 4);
        ASSERT_EQ(Top(), AsWindow(Content().Upgrade.Window));
        Tap(*Content().Upgrade.Video);
        if (!c.Available) {
            EXPECT_FALSE(ad.End);
            Settle();
            EXPECT_EQ(Top(), AsWindow(Content().Upgrade.Window));
            EXPECT_FALSE(box.IsUnpacked());
            Tap(*Content().Upgrade.Close);
            Settle();
            continue;
        }
        ASSERT_TRUE(ad.End);
        ad.Finish(c.Rewarded);
        Settle();
        EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
        EXPECT_EQ(box.IsUnpacked(), c.Rewarded);
        EXPECT_EQ(box.Model().Level, c.Rewarded ? 4 : 2);
        EXPECT_EQ(CoinsPerSecond(), c.Rewarded ? before + Ladder(4).ProfitPerSec : before);
        EXPECT_EQ(Counter("video"), videos + BigInteger(c.Rewarded ? 1 : 0));
        if (!c.Rewarded) {
            // The box waits packed for the next tap, and its offer.
            box.Click();
            Settle();
            EXPECT_EQ(Top(), AsWindow(Content().Upgrade.Window));
            Tap(*Content().Upgrade.Close);
            Settle();
        }
    }
}

// An ad that does not cover the game leaves the close button and the back
// key in reach while it plays: they wait, and the reward opens the box as
// the better building only, counted once.
TEST_F(LevelUpWindowsTest, NoExitWhileTheVideoPlays) {
    const BigDecimal before = CoinsPerSecond();
    Game::Views::ViewBuilding& box = TapBox(2, 4);
    Tap(*Content().Upgrade.Video);
    ASSERT_TRUE(ad.End);
    EXPECT_FALSE(Content().Upgrade.Video->IsInteractable());
    Tap(*Content().Upgrade.Close);
    PressBack();
    Settle();
    EXPECT_FALSE(box.IsUnpacked());
    EXPECT_EQ(Top(), AsWindow(Content().Upgrade.Window));
    ad.Finish(true);
    Settle();
    EXPECT_EQ(box.Model().Level, 4);
    EXPECT_EQ(CoinsPerSecond(), before + Ladder(4).ProfitPerSec);
}

// The offer never reaches the city's top building by itself; a hand-made
// one does, and opens the next city as a merge to it would.
TEST_F(LevelUpWindowsTest, AnUpgradeToTheTopBuildingCompletesTheCity) {
    int completed = 0;
    World().OnCityCompleted.Subscribe([&completed](const ModelCity&) { ++completed; });
    const int top = NewYork().ModelBuildings.back().Level;
    TapBox(top - 1, top);
    Tap(*Content().Upgrade.Video);
    ASSERT_TRUE(ad.End);
    ad.Finish(true);
    Settle();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(World().GetModelCity(Game::Config::City::London)->CityAvailableState,
              Game::Config::CityAvailableState::Pending);
}

// The board laid out again under the window (a city change) pools the box's
// view, and the next box may reuse it: the window's exit leaves that one be.
TEST_F(LevelUpWindowsTest, ABoxPooledUnderTheWindowIsNotOpenedByIt) {
    Game::Views::ViewBuilding& box = TapBox(2, 4);
    ASSERT_EQ(Top(), AsWindow(Content().Upgrade.Window));
    Level().SetState(NewYork());
    offer->Offer.reset();
    Game::Views::ViewBuilding* other =
        Level().GenerateBuilding(Ladder(1), Game::Models::ModelPacking::UsualPacking(), false);
    ASSERT_EQ(other, &box) << "the pool handed out another view";
    Tap(*Content().Upgrade.Close);
    Settle();
    EXPECT_EQ(Top(), AsWindow(Content().Hud.Window));
    EXPECT_FALSE(other->IsUnpacked());
    EXPECT_EQ(other->Model().Level, 1);
}

} // namespace
