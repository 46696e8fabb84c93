// The board's hints and the bus in the composed game: the merge hint as the
// first-play tutorial runs it, the trash hint on a full board until the
// first trash, the bus the unload sends into town.
#include "GameRig.h"
#include "core/MainFields.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "field/IFieldWorld.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/plugins/IGeneratorPlugin.h"
#include "field/plugins/TutorialPlugin.h"
#include "framework/Parameter.h"
#include "framework/scene/SceneJob.h"
#include "main/Main.h"

#include <gtest/gtest.h>

namespace {

using Game::Models::ModelPacking;
using Testing::GameRig;

// Each test gets its own empty store and a started game. The store is declared before the rig,
// which works on it by reference, so it is built first and destroyed last.
class FieldHintsScenarioTest : public ::testing::Test {
protected:
    Engine::MemoryPreferenceStore store;
    GameRig rig{store};

    void SetUp() override {
        ASSERT_TRUE(rig.StartUp());
        // No boxes meanwhile: the test places what it needs.
        rig.Level().Plugins().PausePlugin<Game::Plugins::IGeneratorPlugin>(true);
    }

    const Game::Models::ModelBuilding& CityLevel(std::size_t index) {
        return rig.Level().WorldService()->ActiveCity()->ModelBuildings[index];
    }

    // There are two hands: this one is the board's, used by the merge hint, and the one below is
    // the UI's, used by the trash hint.
    bool HandShown() { return rig.Level().IconFinger()->GetGameObject().ActiveSelf(); }
    bool TrashHandShown() { return rig.Level().IconFingerUI()->GetGameObject().ActiveSelf(); }
};

TEST_F(FieldHintsScenarioTest, TheTutorialsMergeHintShowsTheHandBetweenTwoBuildingsOfALevel) {
    Game::Views::ViewLevel& level = rig.Level();
    // Both calls take city level 0, which gives the hint a pair to point at; only the first view
    // is kept, to check that the board took it.
    Game::Views::ViewBuilding* first = level.GenerateBuilding(CityLevel(0), ModelPacking::None(), false);
    level.GenerateBuilding(CityLevel(0), ModelPacking::None(), false);
    ASSERT_NE(first, nullptr);
    auto* hint = level.Plugins().GetPlugin<Game::Plugins::ViewLevel::TutorialPlugin>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->Interval(), Game::Main::MergeHintInterval);
    // The hint runs as a job beside the test and gets on only while the backend steps.
    Game::Utils::Job::RunAsync(hint->Initialize(3, 4.0f));
    bool shown = false;
    // Looks after every frame, up to 480 of them, and stops at the first sight of the hand, so a
    // hand that goes away again is not missed.
    for (int i = 0; i < 60 * 8 && !shown; ++i) {
        rig.Backend().Step();
        shown = HandShown();
    }
    EXPECT_TRUE(shown);
    EXPECT_NE(level.IconFinger()->GetSprite(), nullptr) << "the hand has its picture";
}

TEST_F(FieldHintsScenarioTest, AFullBoardOfDifferentLevelsShowsTheTrashHandUntilTheFirstTrash) {
    Game::Views::ViewLevel& level = rig.Level();
    // Each plot gets the next city level, so no two new buildings match and the full board offers
    // no merge among them. The index has no bound of its own: the city must have at least as many
    // levels as the board has free plots.
    for (std::size_t i = 0; level.FieldsAvailable(); ++i) {
        level.GenerateBuilding(CityLevel(i), ModelPacking::None(), false);
    }
    bool shown = false;
    for (int i = 0; i < 60 * 3 && !shown; ++i) {
        rig.Backend().Step();
        shown = TrashHandShown();
    }
    ASSERT_TRUE(shown);

    Game::Views::ViewField* lowest = level.GetViewFieldForTrashTip();
    ASSERT_NE(lowest, nullptr);
    // Hands the tag straight to the board, with no drag through the input.
    level.OnTag(*lowest, "Trash");
    const auto passed = rig.GetMain().GetContainer()->Resolve<Game::Utils::Parameter<bool>>(
        Game::MainFields::TutorialMoveToTrashPassedField);
    EXPECT_TRUE(passed->Value());
    // A hand already on its way may finish first; the check is that none is left after six
    // seconds.
    rig.Backend().Advance(6.0);
    EXPECT_FALSE(TrashHandShown()) << "the last hand ended and no other comes";
}

TEST_F(FieldHintsScenarioTest, TheBusTakesTheTouristsIntoTownAndFloatsTheirRevenue) {
    const std::shared_ptr<Game::Utils::Jobs::IJob> ride =
        rig.Level().ShowBusAnimation(Game::Utils::BigInteger(2500));
    ASSERT_NE(ride, nullptr);
    Engine::GameObject& bus = *rig.Content().Field.TouristsBus;
    // 4.1 seconds in, the bus and its revenue text must be on screen; the 4 seconds added below
    // make 8.1, by which time the ride must be done and the bus hidden.
    rig.Backend().Advance(4.1);
    EXPECT_TRUE(bus.ActiveSelf());
    const Engine::TextMesh* revenue =
        bus.GetTransform().Find("Revenue")->GetGameObject().GetComponent<Engine::TextMesh>();
    ASSERT_NE(revenue, nullptr);
    EXPECT_TRUE(revenue->GetGameObject().ActiveSelf());
    EXPECT_EQ(revenue->Text(), "+2,500");
    rig.Backend().Advance(4.0);
    EXPECT_TRUE(ride->IsDone());
    EXPECT_FALSE(bus.ActiveSelf());
}

} // namespace
