// A new player through the whole first play, through the composed game on a
// driven clock, acting only where the hands point: the greeting over the
// city map, the first city's card, the starter buildings and their merges,
// the quick build twice; then the box generator runs, "TutorialPassed" is
// saved and a relaunch starts straight on the board.
#include "GameRig.h"
#include "ScriptedPlayer.h"
#include "core/MainFields.h"
#include "core/models/ModelCity.h"
#include "core/storage/ServiceStorage.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/plugins/GeneratorPlugin.h"
#include "field/animation/ViewTutorialButtonHand.h"
#include "framework/DateTime.h"
#include "framework/Parameter.h"
#include "framework/TimeSpan.h"
#include "main/Main.h"
#include "services/WorldService.h"
#include "ui/TutorialScene.h"
#include "ui/UIEarnings.h"
#include "ui/UIHud.h"
#include "ui/UIMap.h"
#include "ui/UIMapCity.h"
#include "ui/UIShop.h"
#include "ui/UITutorial.h"
#include "ui/windows/Popups.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::UI::UITutorial;
using Panel = UITutorial::Panel;
using Testing::GameRig;

constexpr float Dt = 1.0f / 60.0f;
// A delay ends on the step its time goes below zero, and the sequence starts
// the next job a frame later.
constexpr float Slack = 2 * Dt + 1e-4f;

class TutorialScenarioTest : public ::testing::Test {
protected:
    Engine::MemoryPreferenceStore store;
    std::unique_ptr<GameRig> rig = std::make_unique<GameRig>(store, GameRig::FirstPlay::AsStored);

    Game::Scenes::SceneContent& Content() { return rig->Content(); }
    UITutorial& Tutorial() { return *Content().Tutorial.Tutorial; }
    // False until the container is there.
    bool Flag(const char* field) {
        Game::Container* container = rig->GetMain().GetContainer();
        return container != nullptr && container->Resolve<Game::Utils::Parameter<bool>>(field)->Value();
    }
    bool TutorialActive() { return Flag(Game::MainFields::TutorialActiveField); }
    const Game::UI::Windows::IWindow* Top() {
        const auto* popups = rig->GetMain().GetPopups();
        return popups != nullptr ? popups->TopWindow() : nullptr;
    }

    int FramesUntil(const std::function<bool()>& done, int limit = 60 * 30) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (done()) {
                return frame;
            }
            rig->Backend().Step(Dt);
        }
        return -1;
    }
    void TapOn(const Engine::Button& button) {
        const Engine::Vector2 at = GameRig::ScreenPointOf(button);
        rig->Backend().Tap(at.x, at.y);
        rig->Backend().Step(Dt);
        rig->Backend().Step(Dt);
    }
    int Buildings() {
        int count = 0;
        for (const Game::Views::ViewField* field : rig->Level().ViewFields()) {
            count += field->Building() != nullptr ? 1 : 0;
        }
        return count;
    }
    // The first city's card, where the map's hand points.
    Engine::Button& FirstCityCard() {
        const std::vector<Game::UI::UIMapCity*> cards = Content().Map.Window->Cards();
        EXPECT_FALSE(cards.empty());
        return *rig->Backend().GetScene().Resolve(cards.back()->ChooseButton);
    }
    static Engine::GameObject* Picture(Engine::Button& button, const std::string& hand) {
        Engine::Transform* found = button.GetTransform().Find(hand + "Picture");
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }

    // Start-up, the greeting typed over the map, a tap on it, the hand on the
    // first city's card and a tap there: the map goes and the script starts.
    void ToTheBoard() {
        ASSERT_GE(FramesUntil([&] { return TutorialActive(); }), 0) << "the greeting comes up";
        ASSERT_EQ(Top(), Content().Map.Window) << "over the city map";
        ASSERT_GE(FramesUntil([&] { return !Tutorial().IsTyping(Panel::Scene1)->Value(); }), 0);
        TapOn(*Content().Tutorial.Taps[static_cast<std::size_t>(Panel::Scene1)]);
        ASSERT_GE(FramesUntil([&] { return !TutorialActive(); }), 0);
        Engine::Button& card = FirstCityCard();
        ASSERT_GE(FramesUntil([&] {
                      Engine::GameObject* hand = Picture(card, "MapButtonHand");
                      return hand != nullptr && hand->ActiveInHierarchy();
                  }),
                  0)
            << "the map's hand on the first city";
        TapOn(card);
        ASSERT_GE(
            FramesUntil([&] { return Top() == Content().Hud.Window && Tutorial().IsFieldScriptRunning(); }),
            0);
    }
    void PlayTheScript();
};

TEST_F(TutorialScenarioTest, ANewPlayerIsLedThroughTheFirstPlayOnceAndARelaunchStartsOnTheBoard) {
    ASSERT_GE(FramesUntil([&] { return TutorialActive(); }), 0);
    // The back key closes nothing while the secretary speaks.
    rig->Backend().PressBack();
    rig->Backend().Advance(0.5);
    EXPECT_EQ(Top(), Content().Map.Window);
    ToTheBoard();

    ASSERT_GE(FramesUntil([&] { return Buildings() == UITutorial::StarterBuildings; }), 0);
    ASSERT_NO_FATAL_FAILURE(PlayTheScript());

    rig->GetMain().GetContainer()->Resolve<Game::Services::ServiceStorage>()->Save();
    EXPECT_EQ(store.GetInt(Game::MainFields::TutorialPassedField, 0), 1);
    EXPECT_EQ(store.GetInt(Game::MainFields::TutorialFirstMergeDoneField, 0), 1);

    rig.reset();
    rig = std::make_unique<GameRig>(store, GameRig::FirstPlay::AsStored);
    ASSERT_TRUE(rig->StartUp()) << "the HUD on top, no greeting";
    rig->Backend().Advance(2.0);
    EXPECT_FALSE(TutorialActive());
    EXPECT_FALSE(Tutorial().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Tutorial().GetPanel(Panel::Scene1)->GetGameObject().ActiveSelf());
}

// The starter buildings merged where the hints point, two houses bought
// where the hand points, then the end of the script.
void TutorialScenarioTest::PlayTheScript() {
    Testing::ScriptedPlayer player(*rig);
    ASSERT_GE(FramesUntil(
                  [&] {
                      if (player.FindPair()) {
                          player.MergeAPair();
                      }
                      return player.Merges().size() == static_cast<std::size_t>(UITutorial::MergesToShow);
                  },
                  60 * 60),
              0);
    EXPECT_TRUE(player.Failures().empty()) << player.Failures().front();
    EXPECT_EQ(Buildings(), 1) << "four of the first level make one of the third";

    Engine::Button& quickBuild = *Content().Hud.QuickBuild;
    ASSERT_GE(FramesUntil([&] { return Picture(quickBuild, "Hand")->ActiveSelf(); }), 0);
    // Two houses, each bought once the coins are there.
    for (int bought = 0; bought < UITutorial::FieldHandTaps;) {
        ASSERT_GE(FramesUntil([&] { return Content().Hud.Window->Build.IsEnabled(); }), 0);
        bought += player.BuyWhenAffordable() ? 1 : 0;
    }
    EXPECT_EQ(Content().Tutorial.Hands.Hand->Count(), 0) << player.Purchases().size();
    EXPECT_GE(FramesUntil([&] { return !Picture(quickBuild, "Hand")->ActiveSelf(); }, 3), 0);
    EXPECT_FALSE(Flag(Game::MainFields::TutorialPassedField));
    const int passedAfter = FramesUntil([&] { return Flag(Game::MainFields::TutorialPassedField); });
    EXPECT_NEAR(passedAfter * Dt, UITutorial::CompleteDelay, 4 * Dt);
    EXPECT_FALSE(Tutorial().IsFieldScriptRunning());

    // The generator runs: boxes come by themselves once the windows the
    // first play's buildings and levels brought are closed and the player
    // makes room (the new buildings' golden boxes may have filled the board).
    const auto* generator = rig->Level().Plugins().GetPlugin<Game::Plugins::ViewLevel::GeneratorPlugin>();
    ASSERT_NE(generator, nullptr);
    ASSERT_GE(FramesUntil([&] {
                  player.SettleWindows();
                  return !generator->IsPaused();
              }),
              0);
    player.OpenBoxes();
    player.SettleWindows();
    if (!rig->Level().FieldsAvailable() && !player.MergeAPair()) {
        player.TrashLowest();
    }
    const int before = Buildings();
    ASSERT_GE(FramesUntil([&] { return Buildings() > before; }, 60 * 30), 0);
}

TEST_F(TutorialScenarioTest, TheFieldScriptPlacesFourBuildingsAtItsPaceAndClosingTheMapAgainAddsNone) {
    ToTheBoard();
    // The frame of each new building, from the frame the script started.
    std::vector<int> placed;
    int gesture = -1;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        while (static_cast<int>(placed.size()) < Buildings()) {
            placed.push_back(frame);
        }
        if (gesture < 0 && rig->Level().IconFinger()->GetGameObject().ActiveSelf()) {
            gesture = frame;
        }
        rig->Backend().Step(Dt);
    }
    ASSERT_EQ(placed.size(), 4u);
    for (std::size_t i = 1; i < placed.size(); ++i) {
        EXPECT_NEAR((placed[i] - placed[i - 1]) * Dt, UITutorial::StarterBuildingGap, Slack) << i;
    }
    EXPECT_NEAR((gesture - placed.back()) * Dt, UITutorial::MergeGestureDelay, Slack) << "the merge gesture";

    // The map again, opened and closed from the HUD while the script runs.
    TapOn(*Content().Hud.Map);
    ASSERT_GE(FramesUntil([&] { return Top() == Content().Map.Window; }), 0);
    TapOn(*Content().Map.Close);
    ASSERT_GE(FramesUntil([&] { return Top() == Content().Hud.Window; }), 0);
    rig->Backend().Advance(2.0);
    EXPECT_EQ(Buildings(), 4);
}

TEST_F(TutorialScenarioTest, APlayerWhoLeavesBeforeTheEndMeetsTheGreetingAndFourMoreBuildings) {
    ToTheBoard();
    ASSERT_GE(FramesUntil([&] { return Buildings() == 4; }), 0);
    rig->Backend().Advance(2.0);
    rig->GetMain().GetContainer()->Resolve<Game::Services::ServiceStorage>()->Save();

    rig.reset();
    rig = std::make_unique<GameRig>(store, GameRig::FirstPlay::AsStored);
    rig->Backend().Step(Dt);
    rig->Backend().Step(Dt);
    EXPECT_EQ(Buildings(), 4) << "the saved board";
    ToTheBoard();
    // Four more, on the board or waiting for a plot the player's level opens.
    const auto requested = [&] {
        return Buildings() + static_cast<int>(rig->Level().BuildingTasks().size());
    };
    ASSERT_GE(FramesUntil([&] { return requested() == 8; }), 0) << requested();
    rig->Backend().Advance(2.0);
    EXPECT_EQ(requested(), 8);
}

// The offline income of a player past the first play who comes back after
// two hours: once its window has gone, the secretary explains the visitors'
// icons, and only while the city has visitors.
class FirstOfflineScenarioTest : public TutorialScenarioTest {
protected:
    // Back after two hours, `tourists` in the city; the income collected.
    void ComeBackAndCollect(int tourists) {
        store.SetInt(Game::MainFields::TutorialPassedField, 1);
        store.SetInt(Game::MainFields::TutorialFirstMergeDoneField, 1);
        store.SetInt(Game::MainFields::IsDailyShownOnceField, 1);
        rig.reset();
        rig = std::make_unique<GameRig>(store, GameRig::FirstPlay::AsStored);
        const Game::Utils::DateTime now = Game::Utils::DateTime::FromParts(2027, 3, 1, 12);
        rig->Backend().SetNow(now.Ticks());
        store.SetString(Game::MainFields::SaveTimeField,
                        (now - Game::Utils::TimeSpan::FromHours(2)).ToInvariantString());
        const Game::UI::Windows::IWindow* earnings = Content().Earnings.Window;
        ASSERT_GE(FramesUntil([&] { return Top() == earnings; }), 0) << "the offline income";
        rig->Backend().Advance(0.5);
        Game::Models::ModelCity* city =
            rig->GetMain().GetContainer()->Resolve<Game::Services::WorldService>()->ActiveCity();
        city->Tourists->TouristsCurrentAmount->SetValue(Game::Utils::BigInteger(tourists));
        TapOn(*Content().Earnings.Collect);
        ASSERT_GE(FramesUntil([&] { return Top() == Content().Hud.Window; }), 0);
    }
    bool Passed() { return Flag(Game::MainFields::TutorialFirstOfflinePassedField); }
};

TEST_F(FirstOfflineScenarioTest, AfterTheIncomeOfAnAbsenceTheSecretaryExplainsTheVisitorsOnce) {
    ASSERT_NO_FATAL_FAILURE(ComeBackAndCollect(5));
    ASSERT_GE(FramesUntil([&] { return TutorialActive(); }, 120), 0);
    ASSERT_GE(FramesUntil([&] { return !Tutorial().IsTyping(Panel::TutorialFirstOffline)->Value(); }), 0);
    EXPECT_FALSE(Passed());
    TapOn(*Content().Tutorial.Taps[static_cast<std::size_t>(Panel::TutorialFirstOffline)]);
    ASSERT_GE(FramesUntil([&] { return !TutorialActive(); }), 0);
    EXPECT_TRUE(Passed());
    EXPECT_FALSE(Tutorial().GetGameObject().ActiveSelf());
}

TEST_F(FirstOfflineScenarioTest, WithoutVisitorsInTheCityTheSecretaryKeepsQuiet) {
    ASSERT_NO_FATAL_FAILURE(ComeBackAndCollect(0));
    rig->Backend().Advance(3.0);
    EXPECT_FALSE(TutorialActive());
    EXPECT_FALSE(Passed());
}

// The first quick build short of coins opens the shop, and the secretary
// explains it a second later; while she speaks the back key closes nothing.
TEST_F(TutorialScenarioTest, TheShopsLineComesOverTheShopAndHoldsTheBackKeyUntilTappedAway) {
    rig.reset();
    rig = std::make_unique<GameRig>(store);
    ASSERT_TRUE(rig->StartUp());
    rig->Level().UserRevenueCoins()->SetValue(Game::Utils::BigInteger(0));
    TapOn(*Content().Hud.QuickBuild);
    ASSERT_GE(FramesUntil([&] { return Top() == Content().Shop.Window; }), 0);
    const int appeared = FramesUntil([&] { return TutorialActive(); }, 120);
    EXPECT_NEAR(appeared * Dt, 1.0f, 0.25f) << "a second after the shop was asked for";

    rig->Backend().PressBack();
    rig->Backend().Advance(0.5);
    EXPECT_EQ(Top(), Content().Shop.Window);
    ASSERT_GE(FramesUntil([&] { return !Tutorial().IsTyping(Panel::ShopTutorial)->Value(); }), 0);
    TapOn(*Content().Tutorial.Taps[static_cast<std::size_t>(Panel::ShopTutorial)]);
    ASSERT_GE(FramesUntil([&] { return !TutorialActive(); }), 0);
    EXPECT_TRUE(Flag(Game::MainFields::TutorialShopPassedField));

    rig->Backend().Advance(0.2);
    rig->Backend().PressBack();
    EXPECT_GE(FramesUntil([&] { return Top() == Content().Hud.Window; }, 60), 0)
        << "the back key works again";
}

} // namespace
