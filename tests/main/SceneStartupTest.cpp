// The whole game headless with the real scene, as both runners build it:
// the board comes up initialised with its plots published.
#include "GameRig.h"
#include "main/Main.h"
#include "core/MainFields.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "field/DragDrop.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "framework/NumericsExtension.h"
#include "framework/Parameter.h"
#include "scene/SceneContent.h"
#include "support/LogCapture.h"
#include "ui/UIHud.h"
#include "ui/UILoad.h"
#include "ui/windows/Popups.h"

#include <gtest/gtest.h>

namespace {

using Game::Main;

class SceneStartupTest : public ::testing::Test {
protected:
    // The rig has added the composition root; its Awake has run.
    Main& Start() { return rig.GetMain(); }

    Testing::LogCapture log;
    Engine::MemoryPreferenceStore store;
    Testing::GameRig rig{store};
    Engine::HeadlessBackend& backend = rig.Backend();
    Game::Scenes::SceneContent& content = rig.Content();
};

TEST_F(SceneStartupTest, ReachesRunningWithTheBoardInitialisedAndItsPlotsPublished) {
    Main& main = Start();
    // Shown before anything else runs.
    EXPECT_TRUE(content.UILoad->ActiveSelf());
    backend.Step();
    ASSERT_EQ(main.State(), Main::Lifecycle::Running);
    const Game::Views::ViewLevel& level = *content.Field.Level;
    EXPECT_TRUE(level.IsInitialized());
    // The loading window makes way for the board once the HUD has come up.
    backend.Advance(1.0);
    EXPECT_FALSE(content.UILoad->ActiveSelf());

    // The plots in "UpdatedFields", in order; a new game opens some and locks
    // the rest of the usable ones.
    ASSERT_EQ(level.ViewFields().size(), 21u);
    ASSERT_NE(level.UpdatedFields(), nullptr);
    const Game::Views::FieldList& published = level.UpdatedFields()->Value();
    EXPECT_EQ(published, level.ViewFields());
    int open = 0;
    for (const Game::Views::ViewField* field : published) {
        open += field->State() == Game::Models::FieldState::Available ? 1 : 0;
    }
    EXPECT_GT(open, 0);
    EXPECT_LT(open, 15);
    EXPECT_NE(level.DragDrop(), nullptr);
    EXPECT_EQ(level.AtlasMega(), content.AtlasMega);
    EXPECT_EQ(content.Field.DragDrop->OnMerge(), &level);
    EXPECT_FALSE(log.Contains("[ViewLevel] No world service"));
    EXPECT_FALSE(log.Contains("has no configuration row"));
}

TEST_F(SceneStartupTest, BoxesDropOnANewBoardAndThePauseSavesTheWorldAndTheShop) {
    Main& main = Start();
    backend.Advance(60.0);
    ASSERT_EQ(main.State(), Main::Lifecycle::Running);
    const Game::Views::ViewLevel& level = *content.Field.Level;
    int holding = 0;
    for (const Game::Views::ViewField* field : level.ViewFields()) {
        holding += field->Building() != nullptr ? 1 : 0;
    }
    // The generator drops a box every few seconds on a free plot.
    EXPECT_GT(holding, 0);

    backend.Pause();
    EXPECT_NE(store.GetString("WorldState").find("\"LevelState\""), std::string::npos);
    EXPECT_NE(store.GetString("StoreState").find("\"PurchaseCount\""), std::string::npos);
}

TEST_F(SceneStartupTest, TheHudComesUpOverTheLoadingWindowAndFollowsTheCoins) {
    Main& main = Start();
    backend.Step();
    ASSERT_EQ(main.State(), Main::Lifecycle::Running);
    const Game::UI::Windows::Popups& popups = *main.GetPopups();
    // The HUD is entering over the loading window, which stays until it has shown.
    EXPECT_TRUE(content.Hud.Root->ActiveSelf());
    EXPECT_TRUE(content.UILoad->ActiveSelf());

    backend.Advance(1.0);
    EXPECT_EQ(popups.TopWindow(), content.Hud.Window);
    ASSERT_EQ(popups.Queue().Size(), 2u);
    EXPECT_FALSE(content.UILoad->ActiveSelf());
    EXPECT_TRUE(content.Hud.Window->IsOpen());
    // The board thaws with the HUD on top.
    EXPECT_TRUE(content.Field.DragDrop->IsEnabled());

    // The counters follow the named values, not the frame's placeholders.
    Game::Utils::Parameter<Game::Utils::BigInteger>& coins = *content.Field.Level->UserRevenueCoins();
    EXPECT_EQ(content.Hud.CoinsText->Text(), Scripts::Utils::NumericsExtension::FormatM(coins.Value()));
    coins.SetValue(Game::Utils::BigInteger(123456789));
    EXPECT_EQ(content.Hud.CoinsText->Text(),
              Scripts::Utils::NumericsExtension::FormatM(Game::Utils::BigInteger(123456789)));
    EXPECT_NE(content.Hud.CoinsText->Text(), "123456789");
    EXPECT_FALSE(log.Contains("[Popups] Can't find window"));
}

} // namespace
