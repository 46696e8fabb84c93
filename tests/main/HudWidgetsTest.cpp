// The scene's HUD and the HUD window over it, started as the game starts: the
// window writes into the very widgets the frame builds, so what it fills is
// what the player sees.
#include "GameRig.h"
#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Sprite.h"
#include "field/ViewLevel.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "ui/UIHud.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Startup belongs to the fixture, so every test here begins with the HUD already shown. The store
// is declared before the rig built on it, and so outlives it at teardown.
class HudWidgetsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test reads widgets of a
    // game that did not start.
    void SetUp() override { ASSERT_TRUE(rig.StartUp()); }

    Engine::MemoryPreferenceStore store;
    Testing::GameRig rig{store};
    Game::Scenes::SceneContent& content = rig.Content();
};

TEST_F(HudWidgetsTest, TheExperienceTextFollowsTheCitysExperience) {
    Game::Models::ModelCity* city = content.Hud.Window->City();
    ASSERT_NE(city, nullptr);
    ASSERT_NE(content.Hud.ExperienceText, nullptr);
    const std::string fresh = content.Hud.ExperienceText->Text();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: "0/50" passes and "10/50" does not.
    EXPECT_EQ(fresh.rfind("0/", 0), 0u) << fresh;

    // No frame is stepped between this change and the check, so the label has to be rewritten
    // within SetValue itself.
    city->ExpAmount->SetValue(city->ExpAmount->Value() + Game::Utils::BigInteger(1));
    EXPECT_EQ(content.Hud.ExperienceText->Text().rfind("1/", 0), 0u) << content.Hud.ExperienceText->Text();
}

TEST_F(HudWidgetsTest, TheQuickBuildButtonShowsTheOfferedBuildingAndItsLevel) {
    Game::Models::ModelCity* city = content.Hud.Window->City();
    ASSERT_NE(city, nullptr);
    const Game::Models::ModelBuilding* offered = rig.Level().GetBuildModel(city->UserLevel->Value());
    ASSERT_NE(offered, nullptr);

    ASSERT_NE(content.Hud.QuickBuildIcon, nullptr);
    ASSERT_NE(content.Hud.QuickBuildIcon->GetSprite(), nullptr);
    EXPECT_EQ(content.Hud.QuickBuildIcon->GetSprite()->Name(), offered->SpriteBuildingUI);
    ASSERT_NE(content.Hud.QuickBuildLevel, nullptr);
    // A global level becomes a level in the city counted from 1: with a shift of 10, level 11
    // reads 11 - 10 + 1, that is "lv 2".
    EXPECT_EQ(content.Hud.QuickBuildLevel->Text(),
              "lv " + std::to_string(offered->Level - city->BuildingLevelShift + 1));
    EXPECT_FALSE(content.Hud.QuickBuildPrice->Text().empty());
}

TEST_F(HudWidgetsTest, TheSpeedUpButtonReadsSpeedWhileNothingCountsDown) {
    const Engine::GameObject& button = content.Hud.SpeedUp->GetGameObject();
    const Engine::Label* caption = nullptr;
    // Only direct children are searched. Without a "Caption" child that carries a label, the
    // pointer stays null and the assertion below stops the test.
    for (int i = 0; i < button.ChildCount(); ++i) {
        if (button.GetChild(i).Name() == "Caption") {
            caption = button.GetChild(i).GetComponent<Engine::Label>();
        }
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Text(), "SPEED");
}

} // namespace
