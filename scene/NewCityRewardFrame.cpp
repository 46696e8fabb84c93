/*
 * Builds the new-city window in one pass and leaves it inactive. The dialog's frame comes first,
 * since the balances, the picture, the countdown, the rewards and the buttons are all placed on
 * it. The window component is then added to the root object and given handles to the parts it
 * works with, while the caller gets plain pointers to some of them in Widgets.
 */
#include "scene/NewCityRewardFrame.h"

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
#include "ui/UINewCityReward.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>
#include <string_view>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Vector2 PanelSize{1000.0f, 1300.0f};
constexpr Engine::Vector2 RewardSize{400.0f, 120.0f};

// One reward: its currency's icon and amount on a pill, hidden at 0.
UI::UINewCityReward::Reward MakeReward(Engine::Scene& scene, const std::string& name, Engine::GameObject& frame,
                                       const Engine::SpriteAtlas* atlas, std::string_view icon, float x) {
    // Both rewards sit at the same height and differ in name, icon and x, so a change here keeps
    // the pair level.
    const W::RewardPill pill =
        W::Reward(scene, name, frame, atlas, icon, W::Gold, {x, -900.0f}, RewardSize, 56.0f);
    // The panel goes along with the text so that the icon and the amount can be hidden as one.
    return {pill.Panel->Handle(), Engine::Scene::HandleOf(*pill.Text)};
}

} // namespace

NewCityRewardFrame::Widgets NewCityRewardFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UINewCityReward", CanvasSortOrder, atlas,
                                           {{0.0f, 40.0f}, PanelSize, 760.0f, "New city"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    w.Close = &W::CloseButton(scene, frame, atlas);
    const W::Balances money = W::Balance(scene, frame, atlas);

    Engine::Image& city =
        W::Icon(scene, "CityImage", frame, atlas, "", Top, {0.0f, -250.0f}, {880.0f, 420.0f}, Engine::Color::White());
    Engine::Label& name = UiParts::Text(scene, "CityName", frame, Top, {0.0f, -680.0f}, {PanelSize.x - 100.0f, 90.0f},
                                        "", 64.0f, W::Ink);
    // The clock and the countdown form one centred group: the clock covers -190 to -110 across and
    // the text goes on from -110 to 190. Changing the width of one means shifting both.
    W::Icon(scene, "Clock", frame, atlas, Names::Clock, Top, {-150.0f, -780.0f}, {80.0f, 80.0f}, W::Ink);
    w.Timer = &UiParts::Text(scene, "TextTimer", frame, Top, {40.0f, -775.0f}, {300.0f, 90.0f}, "00:00", 60.0f,
                             W::Ink);
    // At 220 either side of the middle, pills 400 wide leave a gap of 40 between them and 80 to
    // the panel's edges.
    const UI::UINewCityReward::Reward coins = MakeReward(scene, "RewardCoins", frame, atlas, Names::Coin, -220.0f);
    const UI::UINewCityReward::Reward bucks = MakeReward(scene, "RewardBucks", frame, atlas, Names::Buks, 220.0f);
    w.Video = &W::TextButton(scene, "ButtonVideo", frame, atlas, Names::ButtonOrange, W::Orange, Bottom,
                             {0.0f, 70.0f}, {560.0f, 150.0f}, "Open now", 60.0f);

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UINewCityReward>(runtime.Back());
    UI::UINewCityReward& window = *w.Window;
    window.RevenueCoins = Engine::Scene::HandleOf(*money.Coins);
    window.RevenueBucks = Engine::Scene::HandleOf(*money.Bucks);
    window.CityImage = Engine::Scene::HandleOf(city);
    window.CityName = Engine::Scene::HandleOf(name);
    window.TextTimer = Engine::Scene::HandleOf(*w.Timer);
    window.RewardCoins = coins;
    window.RewardBucks = bucks;
    // The window has to be told of each button here; keeping the pointers in Widgets binds nothing
    // by itself.
    window.AddVideoButton(*w.Video);
    window.AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
