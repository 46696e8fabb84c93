// The new-building window in the running game, headless: the board's record
// merges open it, one after another, and what it writes and pays reaches the
// ship and the board.
#include "GameRig.h"
#include "ScriptedPlayer.h"
#include "core/MainFields.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelPacking.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MemoryPreferenceStore.h"
#include "field/IFieldWorld.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/plugins/IGeneratorPlugin.h"
#include "framework/Parameter.h"
#include "main/Main.h"
#include "services/WorldService.h"
#include "ui/UIBuilding.h"
#include "ui/UIHud.h"
#include "ui/UIExperience.h"
#include "ui/windows/Popups.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Game::Views::ViewField;
using Testing::GameRig;

class NewBuildingScenarioTest : public ::testing::Test {
protected:
    NewBuildingScenarioTest() { store.SetInt(Game::MainFields::TutorialPassedField, 1); }
    void SetUp() override {
        ASSERT_TRUE(rig.StartUp());
        // Only the boxes the test places: the generator drops none.
        rig.Level().Plugins().PausePlugin<Game::Plugins::IGeneratorPlugin>(true);
        // Room for three pairs and the boxes they bring.
        rig.Level().SetFieldsState(15);
    }

    // Two opened buildings of the ladder's `level` on free plots.
    std::pair<ViewField*, ViewField*> Twins(int level) {
        const Game::Models::ModelBuilding& model =
            rig.Level().WorldService()->ModelBuildings().at(static_cast<std::size_t>(level));
        ViewField* plots[2] = {};
        for (ViewField*& plot : plots) {
            Game::Views::ViewBuilding* building =
                rig.Level().GenerateBuildingOnEmptyFields(model, Game::Models::ModelPacking::None(), false);
            plot =
                building != nullptr ? building->GetGameObject().Parent()->GetComponent<ViewField>() : nullptr;
        }
        return {plots[0], plots[1]};
    }
    int PackedBoxes() const {
        int packed = 0;
        for (const ViewField* field : const_cast<GameRig&>(rig).Level().ViewFields()) {
            packed += field->Building() != nullptr && !field->Building()->IsUnpacked() ? 1 : 0;
        }
        return packed;
    }
    const Game::UI::Windows::IWindow* Top() { return rig.GetMain().GetPopups()->TopWindow(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            rig.Backend().Step();
        }
    }

    Engine::MemoryPreferenceStore store;
    GameRig rig{store};
};

// Three record merges in one frame: each building's window in turn, none
// lost and none twice; the last building's level is the one saved for the
// ship, and the golden boxes of the fourth building land on the board.
TEST_F(NewBuildingScenarioTest, QuickRecordMergesBringEachWindowInTurn) {
    const std::vector<std::pair<ViewField*, ViewField*>> pairs = {Twins(0), Twins(1), Twins(2)};
    for (const auto& [from, to] : pairs) {
        ASSERT_NE(from, nullptr);
        ASSERT_NE(to, nullptr);
    }
    Frames(2);
    const int packedBefore = PackedBoxes();
    for (const auto& [from, to] : pairs) {
        EXPECT_TRUE(rig.Level().OnMerge(*from, *to));
    }
    std::vector<std::string> seen;
    const Game::Scenes::SceneContent& content = rig.Content();
    for (int turn = 0; turn < 10 && Top() != content.Hud.Window; ++turn) {
        Frames(60);
        // The merges' experience may bring a new user level in between.
        if (Top() == content.LevelUp.Window) {
            const Engine::Vector2 close = GameRig::ScreenPointOf(*content.LevelUp.Close);
            rig.Backend().Tap(close.x, close.y);
            Frames(2);
            continue;
        }
        if (Top() != content.Building.Window) {
            break;
        }
        seen.push_back(content.Building.Name->Text());
        const Engine::Vector2 at = GameRig::ScreenPointOf(*content.Building.Ok);
        rig.Backend().Tap(at.x, at.y);
        Frames(2);
    }
    Frames(60);
    EXPECT_EQ(seen, (std::vector<std::string>{"Newsstand", "Corner Diner", "Brownstone"}));
    EXPECT_EQ(Top(), content.Hud.Window);
    Game::Container& services = *rig.GetMain().GetContainer();
    EXPECT_EQ(services.Resolve<Game::Utils::Parameter<int>>(Game::MainFields::BuildingLevelField)->Value(),
              3);
    EXPECT_EQ(PackedBoxes(), packedBefore + Game::UI::UIBuilding::GoldenBoxesCount);
    // The board is the player's again.
    Testing::ScriptedPlayer player(rig);
    EXPECT_EQ(player.OpenBoxes(), packedBefore + Game::UI::UIBuilding::GoldenBoxesCount);
    EXPECT_TRUE(player.Failures().empty());
}

} // namespace
