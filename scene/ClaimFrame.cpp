/*
 * Assembles the reward dialog in one pass: the shared dialog shell first, then the balances, the
 * gift picture and the amount on its frame, and last the animator and the UIClaim component on its
 * root. UIClaim receives its labels as scene handles and its two buttons through separate Add
 * calls, while the caller gets plain pointers to the same objects. The root is switched off once
 * everything is attached.
 */
#include "scene/ClaimFrame.h"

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
#include "ui/UIClaim.h"
#include "ui/windows/WindowAnimatorController.h"

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;

} // namespace

ClaimFrame::Widgets ClaimFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    // The 760 in this list is a setting of its own and does not follow PanelSize.y, which happens
    // to be equal here: the quit and earnings dialogs pass 760 with panels 700 and 900 high.
    const W::Dialog dialog = W::MakeDialog(runtime, "UIClaim", CanvasSortOrder, atlas,
                                           {{0.0f, 60.0f}, PanelSize, 760.0f, "Reward"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    w.Close = &W::CloseButton(scene, frame, atlas);
    const W::Balances money = W::Balance(scene, frame, atlas);

    // The reward: the gift over its amount.
    W::Icon(scene, "IconGift", frame, atlas, Names::Gift, Top, {0.0f, -250.0f}, {200.0f, 200.0f}, W::Green);
    // Stays blank until the reward is known. The width of 960 - 120 = 840 leaves 60 pixels free on
    // each side of the panel.
    w.Reward = &UiParts::Text(scene, "TextReward", frame, Top, {0.0f, -470.0f},
                              {PanelSize.x - 120.0f, 100.0f}, "", 80.0f, W::Ink);
    w.Ok = &W::TextButton(scene, "ButtonOk", frame, atlas, Names::ButtonGreen, W::Green, Bottom,
                          {0.0f, 60.0f}, {380.0f, 140.0f}, "OK", 64.0f);

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UIClaim>(runtime.Back());
    UI::UIClaim& window = *w.Window;
    window.RevenueCoins = Engine::Scene::HandleOf(*money.Coins);
    window.RevenueBucks = Engine::Scene::HandleOf(*money.Bucks);
    window.TextReward = Engine::Scene::HandleOf(*w.Reward);
    window.AddOkButton(*w.Ok);
    window.AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
