/*
 * Builds the city-completed window, hidden: a titled shell with a header, a city picture, an OK
 * button and a close button. The window component is added to the root after them and gets handles
 * to the header and picture, which it can then fill. OK leads to its ClickOk, while the close
 * button is registered through AddCloseButton.
 */
#include "scene/CityCompletedFrame.h"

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
#include "ui/UICityCompleted.h"
#include "ui/windows/WindowAnimatorController.h"

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
// The header's width follows from this, 1000 - 100 = 900, while the picture's 880 is set by hand.
constexpr Engine::Vector2 PanelSize{1000.0f, 1040.0f};

} // namespace

CityCompletedFrame::Widgets CityCompletedFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UICityCompleted", CanvasSortOrder, atlas,
                                           {{0.0f, 60.0f}, PanelSize, 760.0f, "Congratulations"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    w.Close = &W::CloseButton(scene, frame, atlas);

    Engine::Label& header = UiParts::Text(scene, "HeaderText", frame, Top, {0.0f, -140.0f},
                                          {PanelSize.x - 100.0f, 100.0f}, "", 64.0f, W::Ink);
    Engine::Image& city =
        W::Icon(scene, "City", frame, atlas, "", Top, {0.0f, -260.0f}, {880.0f, 480.0f}, Engine::Color::White());
    w.Ok = &W::TextButton(scene, "ButtonOk", frame, atlas, Names::ButtonGreen, W::Green, Bottom, {0.0f, 70.0f},
                          {400.0f, 150.0f}, "OK", 64.0f);

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UICityCompleted>(runtime.Back());
    w.Window->HeaderText = Engine::Scene::HandleOf(header);
    w.Window->City = Engine::Scene::HandleOf(city);
    // The pointer is copied into the handler; capturing w by reference would leave it referring to
    // a local that may be gone once Build returns.
    w.Window->AddClickHandler(*w.Ok, [window = w.Window] { window->ClickOk(); });
    w.Window->AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
