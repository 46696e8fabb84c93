/*
 * Lays out the new-building window once, hidden, and wires it to the component that will fill it.
 * Build makes the dialog shell first, hangs pictures, labels and buttons on its frame, then puts
 * the animator and the window component on the root object. What was built leaves by two routes:
 * the window gets handles to the parts it updates, and the caller gets raw pointers in Widgets.
 * The root is switched off last, so it has to be activated for the window to show.
 */
#include "scene/BuildingFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Transform.h"
#include "scene/Anchors.h"
#include "scene/ProgressBar.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UIBuilding.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
// The name label derives its width from this, 1000 - 100 = 900. The other offsets are plain
// numbers, so a new panel size means going over them by hand.
constexpr Engine::Vector2 PanelSize{1000.0f, 1400.0f};
constexpr Engine::Vector2 BuildingBox{520.0f, 520.0f};
constexpr Engine::Vector2 ShipBox{190.0f, 130.0f};
// The alpha of 0.55 lets the panel show through the halo.
constexpr Engine::Color Glow{0.99f, 0.85f, 0.40f, 0.55f};

// A picture the window fits into its box: the box keeps the room the layout
// gives it, the picture takes the sprite's shape inside.
Engine::Image& Fitted(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                      Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 box) {
    // Two nested objects of equal size: the outer keeps the place in the layout, and the inner,
    // which is returned, can change size without disturbing it. A caller that wants to move the
    // whole thing needs the parent.
    Engine::GameObject& room = UiParts::Place(scene, name + "Box", parent, anchor, position, box);
    Engine::Image& picture =
        UiParts::Panel(scene, name, room, Center, {0.0f, 0.0f}, box, Engine::Color::White());
    // Clicks pass through the picture to whatever lies beneath it.
    picture.SetRaycastTarget(false);
    return picture;
}

} // namespace

BuildingFrame::Widgets BuildingFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog =
        W::MakeDialog(runtime, "UIBuilding", CanvasSortOrder, atlas, {{0.0f, 40.0f}, PanelSize, 1000.0f, ""});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    // The window writes its own title on the ribbon.
    Engine::Transform* ribbonTitle = frame.GetTransform().Find("Ribbon/Title");
    Engine::Label* title =
        ribbonTitle != nullptr ? ribbonTitle->GetGameObject().GetComponent<Engine::Label>() : nullptr;
    w.Close = &W::CloseButton(scene, frame, atlas);
    const W::Balances money = W::Balance(scene, frame, atlas);

    // The building in its glow, the badge at its foot and the gift of the
    // golden boxes beside it.
    Engine::GameObject& panel =
        UiParts::Place(scene, "PanelBuilding", frame, Top, {0.0f, -110.0f}, {900.0f, 640.0f});
    Engine::Image& glow = W::Icon(scene, "Glow", panel, atlas, Names::WhiteCircle, Center, {0.0f, 0.0f},
                                  {620.0f, 620.0f}, Glow);
    W::Tint(glow, atlas, Names::WhiteCircle, Glow);
    Engine::Image& building = Fitted(scene, "Building", panel, Center, {0.0f, 0.0f}, BuildingBox);
    Engine::Image& badge = W::Icon(scene, "Badge", panel, atlas, Names::Badge, Center, {200.0f, -230.0f},
                                   {150.0f, 150.0f}, W::Blue);
    w.Badge = &UiParts::Text(scene, "TextBadgeLevel", badge.GetGameObject(), Center, {0.0f, 4.0f},
                             {140.0f, 110.0f}, "1", 72.0f, Engine::Color::White());
    w.Badge->SetOutline({W::Ink, 3.0f});
    Engine::Image& boxes = W::Icon(scene, "BoxesIcon", panel, atlas, Names::Gift, Center, {-250.0f, -220.0f},
                                   {170.0f, 170.0f}, W::Gold);
    w.Name = &UiParts::Text(scene, "TextBuilding", frame, Top, {0.0f, -770.0f},
                            {PanelSize.x - 100.0f, 100.0f}, "", 68.0f, W::Ink);

    // The next ship: from the ship in use to the one the levels lead to,
    // with the levels passed on the way; or the ship this building brought.
    Engine::GameObject& progress =
        UiParts::Place(scene, "ButtonShipProgress", frame, Top, {0.0f, -880.0f}, {880.0f, 230.0f});
    UiParts::Text(scene, "TextShip", progress, Top, {0.0f, 0.0f}, {880.0f, 70.0f}, "Next ship", 48.0f,
                  W::Ink);
    // The ships sit at the two lower corners with the bar between: 190 + 440 + 190 = 820 of the
    // 880 available, which leaves 60 for the gaps. {1, 0} is the bottom right corner.
    Engine::Image& from = Fitted(scene, "ImageShipFrom", progress, BottomLeft, {0.0f, 10.0f}, ShipBox);
    Engine::Image& to = Fitted(scene, "ImageShipTo", progress, {1.0f, 0.0f}, {0.0f, 10.0f}, ShipBox);
    const ProgressBar::Parts bar = ProgressBar::Build(scene, "SliderUpgradeProgress", progress, atlas, Bottom,
                                                      {0.0f, 40.0f}, {440.0f, 70.0f}, ProgressBar::Green());
    bar.Caption->SetFontSize(44.0f);
    w.ShipProgress = &progress;
    // This block overlaps the progress block, at -950 against -880, so the two are alternatives.
    // The new-ship one starts hidden, and the window holds handles to both to switch them.
    Engine::GameObject& arrived =
        UiParts::Place(scene, "ButtonNewShipAvailable", frame, Top, {0.0f, -950.0f}, {880.0f, 170.0f});
    Engine::Image& ship = Fitted(scene, "NewShipAvailable", arrived, Left, {60.0f, 0.0f}, {240.0f, 160.0f});
    Engine::Label& arrivedText =
        UiParts::Text(scene, "TextNewShip", arrived, Right, {-20.0f, 0.0f}, {560.0f, 100.0f}, "", 54.0f,
                      W::Green, Engine::TextAlignment::MiddleLeft);
    arrivedText.SetOutline({W::Ink, 2.0f});
    arrived.SetActive(false);
    w.NewShip = &arrived;

    w.Ok = &W::TextButton(scene, "ButtonOk", frame, atlas, Names::ButtonGreen, W::Green, Bottom,
                          {0.0f, 70.0f}, {560.0f, 150.0f}, "OK", 64.0f);

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UIBuilding>(runtime.Back());
    UI::UIBuilding& window = *w.Window;
    if (title != nullptr) {
        window.Title = Engine::Scene::HandleOf(*title);
    }
    window.TextBuilding = Engine::Scene::HandleOf(*w.Name);
    window.TextBadgeLevel = Engine::Scene::HandleOf(*w.Badge);
    window.TextUpgradeProgress = Engine::Scene::HandleOf(*bar.Caption);
    window.SliderUpgradeProgress = Engine::Scene::HandleOf(*bar.Slider);
    window.RevenueCoins = Engine::Scene::HandleOf(*money.Coins);
    window.RevenueBucks = Engine::Scene::HandleOf(*money.Bucks);
    // The balance panels are reached as the parents of their labels, so W::Balance has to keep
    // each label directly under its panel, not wrapped in another object.
    window.PanelRevenueCoins = money.Coins->GetGameObject().Parent()->Handle();
    window.PanelRevenueBucks = money.Bucks->GetGameObject().Parent()->Handle();
    window.TextNewShip = Engine::Scene::HandleOf(arrivedText);
    window.Building = Engine::Scene::HandleOf(building);
    window.BoxesIcon = Engine::Scene::HandleOf(boxes);
    window.ImageShipFrom = Engine::Scene::HandleOf(from);
    window.ImageShipTo = Engine::Scene::HandleOf(to);
    window.NewShipAvailable = Engine::Scene::HandleOf(ship);
    window.PanelBuilding = panel.Handle();
    window.ButtonShipProgress = progress.Handle();
    window.ButtonNewShipAvailable = arrived.Handle();
    // The capture refers to the component itself, which lives on the root object, and not to the
    // local name, so the handler still works after Build returns.
    window.AddClickHandler(*w.Ok, [&window] { window.ClickOk(); });
    window.AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
