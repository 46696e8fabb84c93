/*
 * Builds the offline-income dialog from top to bottom: the note, the coins earned, the two current
 * balances, the two offers and the collect button. The animator and the UIEarnings component go on
 * the root after the widgets exist, because the component is then given handles to the labels and
 * offer buttons, and the buttons themselves through its Add calls. The figures set here are
 * placeholders that stand until the window fills them in. The root is switched off last.
 */
#include "scene/EarningsFrame.h"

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
#include "ui/UIEarnings.h"
#include "ui/windows/WindowAnimatorController.h"

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Vector2 PanelSize{960.0f, 900.0f};
constexpr Engine::Vector2 OfferSize{380.0f, 150.0f};

} // namespace

EarningsFrame::Widgets EarningsFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UIEarnings", CanvasSortOrder, atlas,
                                           {{0.0f, 60.0f}, PanelSize, 760.0f, "Welcome back!"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;

    UiParts::Text(scene, "Note", frame, Top, {0.0f, -150.0f}, {PanelSize.x - 120.0f, 80.0f},
                  "While you were away your city earned", 46.0f, W::Ink);
    W::Icon(scene, "CoinIcon", frame, atlas, Names::Coin, Top, {-250.0f, -280.0f}, {130.0f, 130.0f}, W::Gold);
    w.RewardCoins = &UiParts::Text(scene, "RewardCoins", frame, Top, {70.0f, -280.0f}, {520.0f, 130.0f}, "+0",
                                   96.0f, W::Ink);
    // The balances the income goes to, each by its icon.
    W::Icon(scene, "BalanceCoinIcon", frame, atlas, Names::Coin, Top, {-300.0f, -430.0f}, {64.0f, 64.0f},
            W::Gold);
    // This label and the bucks one below are not part of the returned Widgets; the window's
    // handles are what leads to them. Each text is centred 150 to the right of its icon: -300 to
    // -150, and 90 to 240.
    Engine::Label& coins = UiParts::Text(scene, "RevenueCoins", frame, Top, {-150.0f, -430.0f},
                                         {220.0f, 60.0f}, "0", 44.0f, W::Ink);
    W::Icon(scene, "BalanceBuksIcon", frame, atlas, Names::Buks, Top, {90.0f, -430.0f}, {64.0f, 64.0f},
            W::Green);
    Engine::Label& bucks = UiParts::Text(scene, "RevenueBucks", frame, Top, {240.0f, -430.0f},
                                         {220.0f, 60.0f}, "0", 44.0f, W::Ink);

    // The multiplier and the price in the two offer captions are plain text; nothing here computes
    // them. With centres 420 apart and a width of 380, the offers leave a gap of 40.
    w.Video = &W::TextButton(scene, "ButtonVideo", frame, atlas, Names::ButtonBlue, W::Blue, Bottom,
                             {-210.0f, 230.0f}, OfferSize, "x3 Video", 56.0f);
    w.Bucks = &W::TextButton(scene, "ButtonBucks", frame, atlas, Names::ButtonOrange, W::Orange, Bottom,
                             {210.0f, 230.0f}, OfferSize, "x3 for 5", 56.0f);
    // Starts 60 above the panel's bottom and is 140 high, so it ends at 200, 30 below the offers
    // at 230.
    w.Collect = &W::TextButton(scene, "ButtonCollect", frame, atlas, Names::ButtonGreen, W::Green, Bottom,
                               {0.0f, 60.0f}, {420.0f, 140.0f}, "Collect", 64.0f);

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UIEarnings>(runtime.Back());
    w.Window->RewardCoins = Engine::Scene::HandleOf(*w.RewardCoins);
    w.Window->RevenueCoins = Engine::Scene::HandleOf(coins);
    w.Window->RevenueBucks = Engine::Scene::HandleOf(bucks);
    // The offer buttons are passed twice: as handles here, so the window can reach them later, and
    // by reference to AddOfferButtons below.
    w.Window->ButtonVideo = Engine::Scene::HandleOf(*w.Video);
    w.Window->ButtonBucks = Engine::Scene::HandleOf(*w.Bucks);
    w.Window->AddOfferButtons(*w.Video, *w.Bucks);
    w.Window->AddCloseButton(*w.Collect);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
