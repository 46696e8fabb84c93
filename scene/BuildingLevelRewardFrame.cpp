/*
 * Builds the building-level reward window, hidden, and hands its parts to the component that runs
 * it. The shell, close button and balances come first, then the city, the texts, three reward
 * pills and the video button are placed on the frame. The component is added to the root once
 * these exist and receives their handles; the two buttons are registered with it last.
 */
#include "scene/BuildingLevelRewardFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "scene/Anchors.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UIBuildingLevelReward.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>
#include <string_view>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Vector2 PanelSize{1000.0f, 1350.0f};
// The three pills stand 310 apart and are 290 wide, so 20 remains between neighbours and the row
// takes 910 of the panel's 1000.
constexpr Engine::Vector2 RewardSize{290.0f, 120.0f};

// One reward: its icon and amount on a pill, hidden when the row pays none.
UI::UIBuildingLevelReward::Reward MakeReward(Engine::Scene& scene, const std::string& name,
                                             Engine::GameObject& frame, const Engine::SpriteAtlas* atlas,
                                             std::string_view icon, Engine::Color iconColor, float x) {
    // The pills share one height and text size, and x alone sets their place in the row. The
    // panel's handle goes back with the text's, so the window can hide a whole pill and not just
    // its amount.
    const W::RewardPill pill =
        W::Reward(scene, name, frame, atlas, icon, iconColor, {x, -960.0f}, RewardSize, 52.0f);
    return {pill.Panel->Handle(), Engine::Scene::HandleOf(*pill.Text)};
}

} // namespace

BuildingLevelRewardFrame::Widgets BuildingLevelRewardFrame::Build(Engine::Runtime& runtime,
                                                                  const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UIBuildingLevelReward", CanvasSortOrder, atlas,
                                           {{0.0f, 40.0f}, PanelSize, 760.0f, "Well done!"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    w.Close = &W::CloseButton(scene, frame, atlas);
    const W::Balances money = W::Balance(scene, frame, atlas);

    Engine::Image& city = W::Icon(scene, "CityImage", frame, atlas, "", Top, {0.0f, -250.0f},
                                  {880.0f, 420.0f}, Engine::Color::White());
    // The picture and the name are reached through the window's handles; Widgets carries no
    // pointer to them.
    Engine::Label& name = UiParts::Text(scene, "CityName", frame, Top, {0.0f, -680.0f},
                                        {PanelSize.x - 100.0f, 90.0f}, "", 64.0f, W::Ink);
    w.Level = &UiParts::Text(scene, "TextLevel", frame, Top, {0.0f, -790.0f}, {PanelSize.x - 80.0f, 90.0f},
                             "", 54.0f, W::Ink);
    const UI::UIBuildingLevelReward::Reward coins =
        MakeReward(scene, "RewardCoins", frame, atlas, Names::Coin, W::Gold, -310.0f);
    const UI::UIBuildingLevelReward::Reward bucks =
        MakeReward(scene, "RewardBucks", frame, atlas, Names::Buks, W::Green, 0.0f);
    const UI::UIBuildingLevelReward::Reward boxes =
        MakeReward(scene, "RewardGoldenBoxes", frame, atlas, Names::Gift, W::Gold, 310.0f);
    // The leading spaces push the words right to leave room for the icon placed at the button's
    // left edge.
    w.Video = &W::TextButton(scene, "ButtonVideo", frame, atlas, Names::ButtonBlue, W::Blue, Bottom,
                             {0.0f, 70.0f}, {560.0f, 150.0f}, "    Get it", 60.0f);
    W::Icon(scene, "VideoIcon", w.Video->GetGameObject(), atlas, Names::Video, Left, {60.0f, 4.0f},
            {100.0f, 100.0f}, Engine::Color::White());

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UIBuildingLevelReward>(runtime.Back());
    UI::UIBuildingLevelReward& window = *w.Window;
    window.RevenueCoins = Engine::Scene::HandleOf(*money.Coins);
    window.RevenueBucks = Engine::Scene::HandleOf(*money.Bucks);
    window.CityImage = Engine::Scene::HandleOf(city);
    window.CityName = Engine::Scene::HandleOf(name);
    window.TextLevel = Engine::Scene::HandleOf(*w.Level);
    window.RewardCoins = coins;
    window.RewardBucks = bucks;
    window.RewardGoldenBoxes = boxes;
    // Both buttons go to the window through its own methods, so what a press does is decided there
    // and not in this layout.
    window.AddVideoButton(*w.Video);
    window.AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
