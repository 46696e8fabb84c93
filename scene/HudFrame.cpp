#include "scene/HudFrame.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Slider.h"
#include "field/ViewCollider.h"
#include "scene/SceneLayout.h"
#include "scene/TrashAnimatorController.h"
#include "scene/UiParts.h"
#include "ui/UIHud.h"
#include "ui/UITrash.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>

namespace Game::Scenes {

namespace {

using L = SceneLayout;
constexpr Engine::Vector2 TopLeft{0.0f, 1.0f};
constexpr Engine::Vector2 TopRight{1.0f, 1.0f};
constexpr Engine::Vector2 Top{0.5f, 1.0f};
constexpr Engine::Vector2 Bottom{0.5f, 0.0f};
constexpr Engine::Vector2 Center{0.5f, 0.5f};
constexpr Engine::Color White = Engine::Color::White();
constexpr Engine::Color Gold{0.99f, 0.78f, 0.20f, 1.0f};
constexpr Engine::Color Green{0.36f, 0.76f, 0.40f, 1.0f};
constexpr Engine::Color Counter{0.07f, 0.09f, 0.16f, 0.75f};
constexpr float NumberFont = 56.0f;
constexpr float SmallFont = 36.0f;
constexpr float CaptionFont = 26.0f;

// A bar stretched across the canvas, `height` tall, at the top or bottom.
Engine::GameObject& Bar(Engine::Scene& scene, const char* name, Engine::GameObject& parent, bool top,
                        float height) {
    Engine::GameObject& bar = scene.CreateUIObject(name, &parent);
    Engine::RectTransform& rect = *bar.GetRectTransform();
    const float y = top ? 1.0f : 0.0f;
    rect.SetAnchors({0.0f, y}, {1.0f, y});
    rect.SetPivot({0.5f, y});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    bar.AddComponent<Engine::Image>().SetColor(L::BarColor);
    return bar;
}

// A bottom-bar button with its caption along its lower edge.
Engine::Button& BarButton(Engine::Scene& scene, Engine::GameObject& bar, int slot, const char* caption) {
    constexpr float step = 156.0f;
    const float x = (static_cast<float>(slot) - 3.5f) * step;
    Engine::Button& button =
        UiParts::ImageButton(scene, std::string(HudFrame::ButtonNames[slot]), bar, Center, {x, 20.0f},
                             {L::ButtonSize, L::ButtonSize}, L::ButtonColor);
    UiParts::Text(scene, "Caption", button.GetGameObject(), Bottom, {0.0f, 6.0f}, {L::ButtonSize, 40.0f},
                  caption, CaptionFont, L::PanelTextColor);
    return button;
}

} // namespace

HudFrame::Widgets HudFrame::Build(Engine::Runtime& runtime) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    Engine::GameObject& root = scene.CreateUIObject("UIHud");
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>(runtime.GetScreen());
    canvas.SetReferenceResolution(L::ReferenceResolution, 0.5f);
    canvas.SetSortOrder(CanvasSortOrder);
    root.AddComponent<Engine::CanvasGroup>();
    w.Root = &root;
    Engine::GameObject& panel = UiParts::Stretch(scene, "Panel", root);

    // ---- The top bar.
    Engine::GameObject& top = Bar(scene, "TopBar", panel, true, L::TopBarHeight);
    w.TopBar = &top;
    Engine::GameObject& coins =
        UiParts::Panel(scene, "Coins", top, TopLeft, {30.0f, -30.0f}, {460.0f, 110.0f}, Counter)
            .GetGameObject();
    w.CoinsIcon =
        &UiParts::Panel(scene, "CoinsIcon", coins, {0.0f, 0.5f}, {10.0f, 0.0f}, {90.0f, 90.0f}, Gold);
    w.CoinsText = &UiParts::Text(scene, "CoinsText", coins, {0.0f, 0.5f}, {115.0f, 0.0f}, {335.0f, 100.0f},
                                 "0", NumberFont, White, Engine::TextAlignment::MiddleLeft);
    w.CoinsPerSecondText =
        &UiParts::Text(scene, "CoinsPerSecondText", top, TopLeft, {145.0f, -150.0f}, {400.0f, 60.0f}, "0/s",
                       SmallFont, White, Engine::TextAlignment::MiddleLeft);

    Engine::GameObject& buks =
        UiParts::Panel(scene, "Buks", top, Top, {0.0f, -30.0f}, {300.0f, 110.0f}, Counter).GetGameObject();
    w.BuksIcon = &UiParts::Panel(scene, "BuksIcon", buks, {0.0f, 0.5f}, {10.0f, 0.0f}, {90.0f, 70.0f}, Green);
    w.BuksText = &UiParts::Text(scene, "BuksText", buks, {0.0f, 0.5f}, {115.0f, 0.0f}, {175.0f, 100.0f}, "0",
                                NumberFont, White, Engine::TextAlignment::MiddleLeft);

    Engine::GameObject& level =
        UiParts::Place(scene, "Level", top, TopRight, {-30.0f, -20.0f}, {380.0f, 200.0f});
    w.LevelStar = &UiParts::Panel(scene, "LevelStar", level, TopRight, {0.0f, 0.0f}, {130.0f, 130.0f}, Gold);
    w.LevelText = &UiParts::Text(scene, "LevelText", w.LevelStar->GetGameObject(), Center, {0.0f, 0.0f},
                                 {130.0f, 130.0f}, "1", NumberFont, L::PanelTextColor);
    Engine::Image& barBack =
        UiParts::Panel(scene, "ExperienceBar", level, TopRight, {-150.0f, -40.0f}, {230.0f, 50.0f}, Counter);
    Engine::GameObject& fill = UiParts::Stretch(scene, "Fill", barBack.GetGameObject());
    fill.AddComponent<Engine::Image>().SetColor(Green);
    Engine::Slider& slider = barBack.GetGameObject().AddComponent<Engine::Slider>();
    slider.SetFillRect(fill.GetRectTransform());
    slider.SetNormalizedValue(0.0f);
    w.ExperienceBar = &slider;

    // ---- The bottom bar.
    Engine::GameObject& bottom = Bar(scene, "BottomBar", panel, false, L::BottomBarHeight);
    w.BottomBar = &bottom;
    w.Shop = &BarButton(scene, bottom, 0, "Shop");
    w.QuickBuild = &BarButton(scene, bottom, 1, "Build");
    w.QuickBuildPrice =
        &UiParts::Text(scene, "QuickBuildPrice", w.QuickBuild->GetGameObject(), Center, {0.0f, 15.0f},
                       {L::ButtonSize, 60.0f}, "", SmallFont, L::PanelTextColor);
    w.Trash = &BarButton(scene, bottom, 2, "Trash");
    // The lid is the can's first child: its animator lifts it.
    Engine::GameObject& trash = w.Trash->GetGameObject();
    UiParts::Panel(scene, "Lid", trash, Top, {0.0f, 0.0f}, {L::ButtonSize, 24.0f}, L::BarColor)
        .GetTransform()
        .SetAsFirstSibling();
    w.TrashAnimator = &trash.AddComponent<Engine::Animator>(TrashAnimatorController::Create());
    w.TrashTarget = &trash.AddComponent<Views::ViewCollider>(std::string(TrashTag));
    w.TrashCan = &trash.AddComponent<UI::UITrash>();
    w.TrashCan->SetAnimator(w.TrashAnimator);
    w.Ship = &BarButton(scene, bottom, 3, "Ship");
    w.ShipState = &UiParts::Text(scene, "ShipState", w.Ship->GetGameObject(), Top, {0.0f, -8.0f},
                                 {L::ButtonSize + 16.0f, 40.0f}, "", CaptionFont, L::PanelTextColor);
    w.ShipTimer = &UiParts::Text(scene, "ShipTimer", w.Ship->GetGameObject(), Center, {0.0f, 10.0f},
                                 {L::ButtonSize + 16.0f, 44.0f}, "", SmallFont, L::PanelTextColor);
    w.Tasks = &BarButton(scene, bottom, 4, "Tasks");
    w.Map = &BarButton(scene, bottom, 5, "Map");
    w.SpeedUp = &BarButton(scene, bottom, 6, "x2");
    w.Settings = &BarButton(scene, bottom, 7, "Options");
    w.IconFingerUI = &UiParts::Panel(scene, "IconFingerUI", panel, Bottom, {0.0f, L::BottomBarHeight},
                                     {100.0f, 100.0f}, Engine::Color::White());
    w.IconFingerUI->SetRaycastTarget(false);
    w.IconFingerUI->GetGameObject().SetActive(false);

    root.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &root.AddComponent<UI::UIHud>(runtime.Back());
    UI::UIHud::Widgets widgets;
    widgets.TextLevel = w.LevelText;
    widgets.TextBucks = w.BuksText;
    widgets.TextCoins = w.CoinsText;
    widgets.TextCoinsSec = w.CoinsPerSecondText;
    widgets.SliderExperience = w.ExperienceBar;
    widgets.ButtonShop = w.Shop;
    widgets.Build.Button = w.QuickBuild;
    widgets.Build.TextPrice = w.QuickBuildPrice;
    widgets.ButtonTrash = w.TrashCan;
    w.Window->SetWidgets(widgets);
    // The window manager shows it over the loading window.
    root.SetActive(false);
    return w;
}

} // namespace Game::Scenes
