/*
 * Builds the window that offers boxes when coins run short, and leaves it inactive. The parts are
 * placed on the dialog's frame, with the two ways to pay side by side at its foot. The window
 * component then goes onto the root object, gets handles to the balances, the cost label and both
 * offer buttons, and has the buttons registered with it.
 */
#include "scene/NotEnoughCoinsFrame.h"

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
#include "ui/UINotEnoughCoins.h"
#include "ui/windows/WindowAnimatorController.h"

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Vector2 PanelSize{1000.0f, 900.0f};
constexpr Engine::Vector2 OfferSize{400.0f, 150.0f};

} // namespace

NotEnoughCoinsFrame::Widgets NotEnoughCoinsFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UINotEnoughCoins", CanvasSortOrder, atlas,
                                           {{0.0f, 60.0f}, PanelSize, 760.0f, "Not enough coins"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    w.Close = &W::CloseButton(scene, frame, atlas);
    const W::Balances money = W::Balance(scene, frame, atlas);

    W::Icon(scene, "BoxesIcon", frame, atlas, Names::Gift, Top, {0.0f, -260.0f}, {220.0f, 220.0f}, W::Gold);
    // The number of boxes is part of a fixed text and is not read from any game data, so it has to
    // be kept in step with what the offer gives.
    UiParts::Text(scene, "Offer", frame, Top, {0.0f, -500.0f}, {PanelSize.x - 120.0f, 90.0f},
                  "Get 3 boxes of this building", 56.0f, W::Ink);

    w.Video = &W::TextButton(scene, "ButtonVideo", frame, atlas, Names::ButtonBlue, W::Blue, Bottom,
                             {-220.0f, 80.0f}, OfferSize, "Video", 56.0f);
    w.Bucks = &W::TextButton(scene, "ButtonBucks", frame, atlas, Names::ButtonOrange, W::Orange, Bottom,
                             {220.0f, 80.0f}, OfferSize, "", 56.0f);
    // The icon and the cost label are children of the button's own object, so they move and hide
    // with it.
    W::Icon(scene, "BuksIcon", w.Bucks->GetGameObject(), atlas, Names::Buks, Left, {40.0f, 6.0f}, {80.0f, 80.0f},
            W::Gold);
    // The 5 is just the text the label is built with; the window receives a handle to the label
    // and can replace it.
    w.BuksCost = &UiParts::Text(scene, "BuksCostText", w.Bucks->GetGameObject(), Center, {30.0f, 6.0f},
                                {200.0f, 100.0f}, "5", 60.0f, Engine::Color::White());

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UINotEnoughCoins>(runtime.Back());
    UI::UINotEnoughCoins& window = *w.Window;
    window.RevenueCoins = Engine::Scene::HandleOf(*money.Coins);
    window.RevenueBucks = Engine::Scene::HandleOf(*money.Bucks);
    window.BuksCostText = Engine::Scene::HandleOf(*w.BuksCost);
    window.ButtonVideo = Engine::Scene::HandleOf(*w.Video);
    window.ButtonBucks = Engine::Scene::HandleOf(*w.Bucks);
    // The video button goes first and the buks button second. Both have the same type, so swapping
    // them would still compile.
    window.AddOfferButtons(*w.Video, *w.Bucks);
    window.AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
