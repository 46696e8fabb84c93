/*
 * Builds the speed-up window: the dialog frame first, then the icon, the offer text and the two
 * offer buttons, and last the UISpeed component that they are bound to. Each offer button reaches
 * the component twice, as a handle it keeps and through AddOfferButtons. The window is left
 * inactive.
 */
#include "scene/SpeedFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "scene/Anchors.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UISpeed.h"
#include "ui/windows/WindowAnimatorController.h"

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Vector2 PanelSize{960.0f, 760.0f};
constexpr Engine::Vector2 OfferSize{380.0f, 150.0f};

} // namespace

SpeedFrame::Widgets SpeedFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UISpeed", CanvasSortOrder, atlas,
                                           {{0.0f, 60.0f}, PanelSize, 760.0f, "Speed up"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    w.Close = &W::CloseButton(scene, frame, atlas);

    W::Icon(scene, "SpeedIcon", frame, atlas, Names::SpeedUp, Top, {0.0f, -200.0f}, {180.0f, 180.0f},
            W::Gold);
    // This text and the price on the button below are fixed here and not read from the game's
    // values, so they have to be changed together with the boost's real strength, length and cost.
    UiParts::Text(scene, "Offer", frame, Top, {0.0f, -360.0f}, {PanelSize.x - 120.0f, 80.0f},
                  "x100 income for 3 minutes", 56.0f, W::Ink);

    // With a width of 380, centres at -210 and 210 put the buttons at -400 to -20 and 20 to 400,
    // which leaves 40 between them.
    w.Video = &W::TextButton(scene, "ButtonVideo", frame, atlas, Names::ButtonBlue, W::Blue, Bottom,
                             {-210.0f, 80.0f}, OfferSize, "Video", 56.0f);
    w.Bucks = &W::TextButton(scene, "ButtonBucks", frame, atlas, Names::ButtonOrange, W::Orange, Bottom,
                             {210.0f, 80.0f}, OfferSize, "5 buks", 56.0f);

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UISpeed>(runtime.Back());
    w.Window->ButtonVideo = Engine::Scene::HandleOf(*w.Video);
    w.Window->ButtonBucks = Engine::Scene::HandleOf(*w.Bucks);
    w.Window->AddOfferButtons(*w.Video, *w.Bucks);
    w.Window->AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
