/*
 * Builds the toast on a canvas of its own: one pill that is also its button, and the UIMessage
 * component that runs it. The pill gets its label, canvas group, button and animator first and is
 * switched off before UIMessage is added. The component's Animator and Text handles are filled
 * after that, while the pill is still inactive, so they are in place when it is first activated.
 */
#include "scene/ToastFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "scene/SceneLayout.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/MessageAnimatorController.h"
#include "ui/UIMessage.h"

namespace Game::Scenes {

namespace {

constexpr Engine::Color Pill{0.18f, 0.16f, 0.23f, 0.92f};
constexpr Engine::Vector2 Size{1000.0f, 140.0f};

} // namespace

ToastFrame::Widgets ToastFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    Engine::GameObject& root = UiParts::ScreenCanvas(runtime, "Messages", CanvasSortOrder);
    w.Root = &root;

    Engine::Image& pill = UiParts::Panel(scene, "UIMessage", root, {0.5f, 0.0f},
                                         {0.0f, SceneLayout::BottomBarHeight + 60.0f}, Size, Pill);
    WindowParts::Skin(pill, atlas, Assets::SpriteNames::Toast, Pill);
    Engine::GameObject& toast = pill.GetGameObject();
    w.Toast = &toast;
    // The text box keeps 40 units free at each side and 10 above and below, 920 by 120 in the 1000
    // by 140 pill.
    w.Text = &UiParts::Text(scene, "Text", toast, {0.5f, 0.5f}, {0.0f, 0.0f},
                            {Size.x - 80.0f, Size.y - 20.0f}, "", 50.0f, Engine::Color::White());
    toast.AddComponent<Engine::CanvasGroup>();
    toast.AddComponent<Engine::Button>();
    Engine::Animator& animator =
        toast.AddComponent<Engine::Animator>(UI::MessageAnimatorController::Create());
    // Up only while a message shows; the toast wakes with its first message,
    // its widgets set by then.
    toast.SetActive(false);
    w.Messages = &toast.AddComponent<UI::UIMessage>();
    w.Messages->Animator = Engine::Scene::HandleOf(animator);
    w.Messages->Text = Engine::Scene::HandleOf(*w.Text);
    return w;
}

} // namespace Game::Scenes
