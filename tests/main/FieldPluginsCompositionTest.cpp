// The board's plugins as the composition root registers them in the running
// game: their order, and collaborators that reach the real scene.
#include "GameRig.h"
#include "ScriptedPlayer.h"
#include "engine/Animator.h"
#include "engine/MemoryPreferenceStore.h"
#include "field/ViewBuilding.h"
#include "field/ViewField.h"
#include "field/ViewLevel.h"
#include "field/plugins/AdPlugin.h"
#include "field/plugins/AnalyticsPlugin.h"
#include "field/plugins/BuildingAlphaPlugin.h"
#include "field/plugins/CalculatorCoinsPlugin.h"
#include "field/plugins/CalculatorExperiencePlugin.h"
#include "field/plugins/ContainerPlugin.h"
#include "field/plugins/GeneratorPlugin.h"
#include "field/plugins/HUDPlugin.h"
#include "field/plugins/ProcessorFieldsPlugin.h"
#include "field/plugins/SoundPlayerPlugin.h"
#include "field/plugins/TouristPlugin.h"
#include "field/plugins/TutorialPlugin.h"
#include "field/plugins/TutorialTrashPlugin.h"
#include "field/plugins/VibrationPlugin.h"
#include "scene/TrashAnimatorController.h"

#include <gtest/gtest.h>
#include <string>
#include <typeindex>
#include <vector>

namespace {

namespace P = Game::Plugins::ViewLevel;
using Game::Views::ViewField;
using Testing::GameRig;

// Type names are compared as strings, so a mismatch prints both lists in a form that can be told
// apart. The spelling depends on the compiler, which does no harm as both sides go through here.
std::string NameOf(const std::type_index& type) { return type.name(); }

TEST(FieldPluginsCompositionTest, ThePluginsHearTheBoardInTheGamesOrder) {
    Engine::MemoryPreferenceStore store;
    GameRig rig(store);
    ASSERT_TRUE(rig.StartUp());

    // The order is part of the check: the vectors are compared element by element, so a plugin
    // that is missing, added or swapped with its neighbour fails the test. A newly registered
    // plugin needs its entry here at the same position.
    const std::vector<std::type_index> expected = {typeid(P::GeneratorPlugin),
                                                   typeid(P::CalculatorCoinsPlugin),
                                                   typeid(P::CalculatorExperiencePlugin),
                                                   typeid(P::ProcessorFieldsPlugin),
                                                   typeid(P::SoundPlayerPlugin),
                                                   typeid(P::AdPlugin),
                                                   typeid(P::HUDPlugin),
                                                   typeid(P::TutorialPlugin),
                                                   typeid(P::BuildingAlphaPlugin),
                                                   typeid(P::TutorialTrashPlugin),
                                                   typeid(P::AnalyticsPlugin),
                                                   typeid(P::TouristPlugin),
                                                   typeid(P::VibrationPlugin)};
    std::vector<std::string> registered;
    for (const std::shared_ptr<Game::Plugins::IPlugin>& plugin : rig.Level().Plugins().Plugins()) {
        // The pointer is dereferenced to get the plugin's own class; typeid of the pointer itself
        // would give the same shared_ptr type for each entry.
        registered.push_back(NameOf(typeid(*plugin)));
    }
    std::vector<std::string> wanted;
    for (const std::type_index& type : expected) {
        wanted.push_back(NameOf(type));
    }
    EXPECT_EQ(registered, wanted);
}

TEST(FieldPluginsCompositionTest, DraggingABuildingOpensTheHudsTrashCanAndDroppingItClosesIt) {
    Engine::MemoryPreferenceStore store;
    GameRig rig(store);
    ASSERT_TRUE(rig.StartUp());
    Testing::ScriptedPlayer player(rig);

    const ViewField* held = nullptr;
    // 240 turns of half a second are the two minutes the message below speaks of. Boxes are opened
    // on each turn, since only an unpacked building is accepted for the drag.
    for (int i = 0; i < 240 && held == nullptr; ++i) {
        rig.Backend().Advance(0.5);
        player.OpenBoxes();
        for (const ViewField* field : rig.Level().ViewFields()) {
            // The scan does not stop at a match, so with several open buildings the last plot in
            // the list is held.
            if (field->Building() != nullptr && field->Building()->IsUnpacked()) {
                held = field;
            }
        }
    }
    ASSERT_NE(held, nullptr) << "no building to drag within two minutes";
    const Engine::Animator& can = *rig.Content().Hud.TrashAnimator;
    // Checked before the gesture, so that the opened state found later must come from the drag.
    ASSERT_TRUE(can.IsInState(Game::Scenes::TrashAnimatorController::StateClosed));

    // Held and moved, not yet released: the can opens for the drop.
    const Engine::Vector2 start = rig.ScreenPointOf(*held);
    // The press gets a frame of its own before the pointer moves, so the two do not reach the
    // input together.
    rig.Backend().PressAt(start.x, start.y);
    rig.Backend().Advance(1.0 / 60.0);
    // Six moves of one frame each, 12 further in x and 20 in y, leave the pointer 72 and 120 from
    // where it was pressed. Going in steps gives the game a run of pointer positions, as a real
    // drag does, rather than one jump.
    for (int i = 1; i <= 6; ++i) {
        rig.Backend().MoveTo(start.x + 12.0f * static_cast<float>(i), start.y + 20.0f * static_cast<float>(i));
        rig.Backend().Advance(1.0 / 60.0);
    }
    // Gives the animator time to reach the new state before it is read; the wait after the release
    // does the same for closing.
    rig.Backend().Advance(0.5);
    EXPECT_TRUE(can.IsInState(Game::Scenes::TrashAnimatorController::StateOpened)) << can.CurrentStateName();

    // Let go wherever the moves ended; the test looks at the can alone, not at where the building
    // lands.
    rig.Backend().Release();
    rig.Backend().Advance(0.5);
    EXPECT_TRUE(can.IsInState(Game::Scenes::TrashAnimatorController::StateClosed)) << can.CurrentStateName();
}

} // namespace
