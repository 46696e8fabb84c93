/*
 * Builds the premium tourists' window in code and returns pointers to its widgets. The dialog's
 * frame comes first and the visible parts are placed on it; then the root gets an animator and the
 * window component, which is handed the description and both buttons. The root is switched off
 * last, so the window starts hidden with its references already set.
 */
#include "scene/PremiumTouristsFrame.h"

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
#include "ui/UIPremiumTourists.h"
#include "ui/windows/WindowAnimatorController.h"

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Vector2 PanelSize{960.0f, 820.0f};

} // namespace

PremiumTouristsFrame::Widgets PremiumTouristsFrame::Build(Engine::Runtime& runtime,
                                                          const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UIPremiumTourists", CanvasSortOrder, atlas,
                                           {{0.0f, 60.0f}, PanelSize, 760.0f, "VIP tourists"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    w.Close = &W::CloseButton(scene, frame, atlas);

    W::Icon(scene, "ShipIcon", frame, atlas, Names::Ship, Top, {-90.0f, -200.0f}, {200.0f, 200.0f}, W::Blue);
    W::Icon(scene, "TouristIcon", frame, atlas, Names::Tourist, Top, {110.0f, -220.0f}, {160.0f, 160.0f}, W::Gold);
    // The text starts empty. With pivots on their anchors, it ends 420 + 170 = 590 below the
    // panel's top, just where the video button begins (820 - 80 - 150 = 590), so a taller text or
    // a lower panel makes them overlap.
    w.Description = &UiParts::Text(scene, "DescriptionText", frame, Top, {0.0f, -420.0f},
                                   {PanelSize.x - 120.0f, 170.0f}, "", 54.0f, W::Ink);
    w.Video = &W::TextButton(scene, "ButtonVideo", frame, atlas, Names::ButtonOrange, W::Orange, Bottom,
                             {0.0f, 80.0f}, {520.0f, 150.0f}, "Bring them now", 56.0f);

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UIPremiumTourists>(runtime.Back());
    UI::UIPremiumTourists& window = *w.Window;
    // The component gets a scene handle here, while the returned struct carries a plain pointer to
    // the same label.
    window.DescriptionText = Engine::Scene::HandleOf(*w.Description);
    window.AddVideoButton(*w.Video);
    window.AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
