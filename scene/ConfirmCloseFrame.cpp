/*
 * Builds the quit question on the shared dialog shell: two lines of text and two answers, then the
 * animator and the UIConfirmClose component on the root. The meaning of each answer is set by the
 * Add call it goes through and not by its name or colour. The root is switched off at the end,
 * after both buttons are wired.
 */
#include "scene/ConfirmCloseFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Runtime.h"
#include "scene/Anchors.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UIConfirmClose.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Vector2 PanelSize{960.0f, 700.0f};
constexpr Engine::Vector2 ButtonSize{340.0f, 140.0f};

} // namespace

ConfirmCloseFrame::Widgets ConfirmCloseFrame::Build(Engine::Runtime& runtime,
                                                    const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UIConfirmClose", CanvasSortOrder, atlas,
                                           {{0.0f, 80.0f}, PanelSize, 760.0f, std::string(Title)});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;

    // The question starts 150 below the panel's top and is 170 high, so it ends at 320, where the
    // note begins. A taller question needs the note moved down.
    UiParts::Text(scene, "Question", frame, Top, {0.0f, -150.0f}, {PanelSize.x - 120.0f, 170.0f},
                  std::string(Question), 64.0f, W::Ink);
    UiParts::Text(scene, "Note", frame, Top, {0.0f, -320.0f}, {PanelSize.x - 120.0f, 80.0f},
                  std::string(Note), 44.0f, W::Ink);

    // Staying is the friendly answer: green, on the right where the thumb rests.
    w.Yes = &W::TextButton(scene, "ButtonYes", frame, atlas, Names::ButtonRed, W::Red, Bottom,
                           {-200.0f, 70.0f}, ButtonSize, "Yes", 64.0f);
    // The two centres are 400 apart and each button is 340 wide, which leaves a gap of 60 between
    // them.
    w.No = &W::TextButton(scene, "ButtonNo", frame, atlas, Names::ButtonGreen, W::Green, Bottom,
                          {200.0f, 70.0f}, ButtonSize, "No", 64.0f);

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UIConfirmClose>(runtime.Back());
    w.Window->AddConfirmButton(*w.Yes);
    // There is no separate close button on this dialog, so this is the one registered way to stay.
    w.Window->AddCloseButton(*w.No);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
