/*
 * Builds the upgrade window once, hidden, and wires it to its window component. The shared dialog
 * parts supply the canvas, shade, panel and ribbon; two mirrored building columns, an arrow, an
 * offer line and the buttons are then laid out on that panel. The picture, title and badge of each
 * column go to the component as scene handles, while the caller gets plain pointers to the root,
 * the buttons and the component. The widgets must exist before the handles are taken, and the
 * object is switched off last.
 */
#include "scene/UpgradeFrame.h"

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
#include "ui/UIUpgrade.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Vector2 PanelSize{1000.0f, 1100.0f};
// Fits the 380 by 420 tile with 20 to spare on each side; raised by 10, it leaves 30 above and 50
// below.
constexpr Engine::Vector2 PictureSize{340.0f, 340.0f};

// Carries one column's widgets from MakeSide to Build, which turns them into handles. MakeSide
// fills all three pointers before returning.
struct Side {
    Engine::Image* Picture = nullptr;
    Engine::Label* Title = nullptr;
    Engine::Label* Badge = nullptr;
};

// One building: its picture on a light tile, its badge at the tile's
// corner and its name under it.
Side MakeSide(Engine::Scene& scene, const std::string& prefix, Engine::GameObject& frame,
              const Engine::SpriteAtlas* atlas, float x) {
    Engine::Image& tile = UiParts::Panel(scene, prefix + "Tile", frame, Top, {x, -170.0f}, {380.0f, 420.0f},
                                         Engine::Color::White());
    // Tint replaces the plain white given to Panel with a white of 0.7 alpha, so the panel shows
    // through the tile.
    W::Tint(tile, atlas, Names::WhiteRounded, Engine::Color{1.0f, 1.0f, 1.0f, 0.7f});
    tile.SetRaycastTarget(false);
    Engine::GameObject& object = tile.GetGameObject();
    Side side;
    side.Picture = &W::Icon(scene, prefix, object, atlas, "", Center, {0.0f, 10.0f}, PictureSize,
                            Engine::Color::White());
    // The negative x and positive y push the badge 20 past the tile's left and top edges, so it
    // overlaps the corner.
    Engine::Image& badge = W::Icon(scene, prefix + "Badge", object, atlas, Names::Badge, TopLeft,
                                   {-20.0f, 20.0f}, {110.0f, 110.0f}, W::Blue);
    side.Badge = &UiParts::Text(scene, prefix + "TextBadgeLevel", badge.GetGameObject(), Center, {0.0f, 2.0f},
                                {100.0f, 80.0f}, "1", 54.0f, Engine::Color::White());
    // The name hangs on the frame, not the tile, so its x repeats the tile's. At 420 it is wider
    // than the tile, and long names wrap within its height of 120.
    side.Title = &UiParts::Text(scene, prefix + "Title", frame, Top, {x, -610.0f}, {420.0f, 120.0f}, "",
                                48.0f, W::Ink);
    side.Title->SetWordWrap(true);
    return side;
}

} // namespace

UpgradeFrame::Widgets UpgradeFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UIUpgrade", CanvasSortOrder, atlas,
                                           {{0.0f, 40.0f}, PanelSize, 760.0f, "Upgrade"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    w.Close = &W::CloseButton(scene, frame, atlas);

    const Side current = MakeSide(scene, "CurrentBuilding", frame, atlas, -240.0f);
    // With centres at -240 and 240 and tiles 380 wide, the columns end at -50 and 50. That leaves
    // a gap of 100, exactly the arrow's width, and the arrow's middle at -380 matches the tiles'
    // middle.
    const Side upgraded = MakeSide(scene, "NewBuilding", frame, atlas, 240.0f);
    UiParts::Text(scene, "Arrow", frame, Top, {0.0f, -330.0f}, {100.0f, 100.0f}, ">", 90.0f, W::Green);
    UiParts::Text(scene, "Offer", frame, Top, {0.0f, -750.0f}, {PanelSize.x - 100.0f, 80.0f},
                  "Open it as a better building!", 48.0f, W::Ink);
    w.Video = &W::TextButton(scene, "ButtonVideo", frame, atlas, Names::ButtonOrange, W::Orange, Bottom,
                             {0.0f, 60.0f}, {560.0f, 150.0f}, "     Upgrade", 60.0f);
    // The icon covers 50 to 150 from the button's left edge; the leading spaces in the centred
    // caption shift the word away from it.
    W::Icon(scene, "Icon", w.Video->GetGameObject(), atlas, Names::Video, Left, {50.0f, 6.0f},
            {100.0f, 100.0f}, Engine::Color::White());

    Engine::GameObject& object = *root.Object;
    // MakeRoot leaves the animator and the window component to its caller, and both belong on the
    // root object, beside the canvas group it added.
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UIUpgrade>(runtime.Back());
    UI::UIUpgrade& window = *w.Window;
    window.CurrentBuilding = Engine::Scene::HandleOf(*current.Picture);
    window.CurrentBuildingTitle = Engine::Scene::HandleOf(*current.Title);
    window.CurrentBuildingTextBadgeLevel = Engine::Scene::HandleOf(*current.Badge);
    window.NewBuilding = Engine::Scene::HandleOf(*upgraded.Picture);
    window.NewBuildingTitle = Engine::Scene::HandleOf(*upgraded.Title);
    window.NewBuildingTextBadgeLevel = Engine::Scene::HandleOf(*upgraded.Badge);
    window.AddVideoButton(*w.Video);
    window.AddCloseButton(*w.Close);
    // The window starts hidden, after all handles and buttons are registered.
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
