/*
 * Builds the ad screen: a canvas root with a backdrop, and on it a panel holding the title,
 * countdown, caption and close button. The UI::AdOverlay component on the root is then given the
 * title and countdown as handles and the button by reference, and the caller gets plain pointers
 * to the same objects.
 */
#include "scene/AdOverlayFrame.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "scene/Anchors.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/AdOverlay.h"

namespace Game::Scenes {

namespace {

using W = WindowParts;
using namespace Anchors;
constexpr Engine::Color Backdrop{0.02f, 0.02f, 0.04f, 0.94f};
constexpr Engine::Color Screen{0.13f, 0.30f, 0.52f, 1.0f};
constexpr Engine::Vector2 ScreenSize{1120.0f, 1000.0f};

} // namespace

AdOverlayFrame::Widgets AdOverlayFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    Engine::GameObject& root = UiParts::ScreenCanvas(runtime, "AdOverlay", CanvasSortOrder);
    w.Root = &root;
    // Over the whole window, so no tap reaches the game while the ad plays.
    UiParts::Stretch(scene, "Backdrop", root).AddComponent<Engine::Image>().SetColor(Backdrop);

    Engine::GameObject& screen =
        UiParts::Panel(scene, "Screen", root, Center, {0.0f, 0.0f}, ScreenSize, Screen).GetGameObject();
    // 1120 - 240 = 880 wide, which leaves 120 free on each side of the centred title.
    w.Title = &UiParts::Text(scene, "Title", screen, Top, {0.0f, -110.0f}, {ScreenSize.x - 240.0f, 100.0f},
                             "", 72.0f, Engine::Color::White());
    w.Countdown = &UiParts::Text(scene, "Countdown", screen, Center, {0.0f, 20.0f},
                                 {ScreenSize.x - 120.0f, 300.0f}, "", 220.0f, W::Gold);
    UiParts::Text(scene, "Caption", screen, Bottom, {0.0f, 110.0f}, {ScreenSize.x - 120.0f, 90.0f},
                  "A word from our sponsors", 52.0f, Engine::Color::White());
    w.Close = &W::CloseButton(scene, screen, atlas);

    w.Overlay = &root.AddComponent<UI::AdOverlay>();
    w.Overlay->Title = Engine::Scene::HandleOf(*w.Title);
    w.Overlay->Countdown = Engine::Scene::HandleOf(*w.Countdown);
    w.Overlay->SetCloseButton(*w.Close);
    // Hidden last, once everything hangs below the root and is wired, so that the root alone
    // switches the whole screen.
    root.SetActive(false);
    return w;
}

} // namespace Game::Scenes
