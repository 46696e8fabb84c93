/*
 * Builds the loading window in one pass: a screen canvas, a stretched coloured panel inside it,
 * and two lines of text on that panel. The animator and the window component go onto the canvas
 * object, not the panel, and that same object is returned to the caller.
 */
#include "scene/LoadingScreen.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Runtime.h"
#include "scene/SceneLayout.h"
#include "scene/UiParts.h"
#include "ui/UILoad.h"
#include "ui/windows/WindowAnimatorController.h"

namespace Game::Scenes {

Engine::GameObject& LoadingScreen::Build(Engine::Runtime& runtime) {
    Engine::Scene& scene = runtime.GetScene();
    Engine::GameObject& loading = UiParts::ScreenCanvas(runtime, "UILoad", CanvasSortOrder);
    loading.AddComponent<Engine::CanvasGroup>();

    Engine::GameObject& panel = UiParts::Stretch(scene, "Panel", loading);
    panel.AddComponent<Engine::Image>().SetColor(Background);
    constexpr Engine::Vector2 center{0.5f, 0.5f};
    // Both lines hang from the panel's centre, 120 above and 120 below, so they stay 240 apart at
    // any screen size.
    UiParts::Text(scene, "Title", panel, center, {0.0f, 120.0f}, {1100.0f, 220.0f}, "Quayvale", 150.0f,
                  NameColor);
    UiParts::Text(scene, "LoadingText", panel, center, {0.0f, -120.0f}, {1100.0f, 120.0f}, "is starting…",
                  70.0f, Engine::Color::White());

    loading.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    loading.AddComponent<UI::UILoad>();
    // The composition root shows it; until then it waits hidden.
    loading.SetActive(false);
    return loading;
}

} // namespace Game::Scenes
