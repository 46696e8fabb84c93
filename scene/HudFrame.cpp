/*
 * Builds the whole HUD as one object tree and connects it to its UIHud component. A full-screen
 * canvas holds a single column with the top bar, the bottom bar and its eight buttons, the finger
 * and the task bubbles; the helpers ahead of Build make the repeated pieces. The widgets go into
 * the returned Widgets, and those UIHud works with are also passed to it through SetWidgets. Order
 * matters: parents come before children, SetWidgets runs once its struct is filled, and the root
 * is switched off at the end.
 */
#include "scene/HudFrame.h"

#include "assets/SpriteNames.h"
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
#include "engine/SpriteAtlas.h"
#include "engine/Toggle.h"
#include "field/ViewCollider.h"
#include "scene/Anchors.h"
#include "scene/HudShipFrame.h"
#include "scene/SceneLayout.h"
#include "scene/TrashAnimatorController.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UIHud.h"
#include "ui/UITrash.h"
#include "ui/ViewBubbleAchievement.h"
#include "ui/ViewBubbleDaily.h"
#include "ui/ViewBubbleQuest.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>

namespace Game::Scenes {

namespace {

using L = SceneLayout;
using namespace Anchors;
using Names = Assets::SpriteNames;
constexpr Engine::Color White = Engine::Color::White();
constexpr float NumberFont = 56.0f;
constexpr float SmallFont = 36.0f;
constexpr float CaptionFont = 28.0f;
constexpr float CaptionHeight = 44.0f;
constexpr float IconSize = 92.0f;

// A bar stretched across the canvas, `height` tall, at the top or bottom.
Engine::GameObject& Bar(Engine::Scene& scene, const char* name, Engine::GameObject& parent, bool top,
                        float height) {
    Engine::GameObject& bar = scene.CreateUIObject(name, &parent);
    Engine::RectTransform& rect = *bar.GetRectTransform();
    // The same y serves as anchor and pivot, which keeps the bar inside its parent: at 1 it hangs
    // down from the top edge, at 0 it stands on the bottom edge. Since the x anchors are 0 and 1,
    // a size delta of 0 in x means the parent's full width.
    const float y = top ? 1.0f : 0.0f;
    rect.SetAnchors({0.0f, y}, {1.0f, y});
    rect.SetPivot({0.5f, y});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    bar.AddComponent<Engine::Image>().SetColor(L::BarColor);
    return bar;
}

// A bottom-bar button: a round face with its icon, the caption under it on
// the bar.
struct BarButtonParts {
    // Both pointers lead into the object BarButtonWithIcon built. The icon is returned beside the
    // button because the quick build button's picture is replaced later.
    Engine::Button* Button = nullptr;
    Engine::Image* Icon = nullptr;
};

BarButtonParts BarButtonWithIcon(Engine::Scene& scene, const Engine::SpriteAtlas& atlas,
                                 Engine::GameObject& bar, int slot, std::string_view icon,
                                 const char* caption) {
    constexpr float step = 156.0f;
    // Centres slots 0 to 7 on the bar: slot 0 lands at -3.5 * 156 = -546, slot 7 at 546, and the
    // middle falls between 3 and 4. The slot also indexes ButtonNames without a check, so it must
    // stay in that range.
    const float x = (static_cast<float>(slot) - 3.5f) * step;
    Engine::Button& button =
        UiParts::ImageButton(scene, std::string(HudFrame::ButtonNames[slot]), bar, Center, {x, 20.0f},
                             {L::ButtonSize, L::ButtonSize}, atlas.GetSprite(Names::ButtonRound));
    // Created before the caption on purpose: the trash can's animator works on the button's first
    // child, so a child added ahead of the icon would be moved in its place.
    Engine::Image& picture = UiParts::Picture(scene, "Icon", button.GetGameObject(), Center, {0.0f, 4.0f},
                                              {IconSize, IconSize}, atlas.GetSprite(icon));
    picture.SetRaycastTarget(false);
    // The offset of minus its own height puts the caption directly below the face, which sits 20
    // above the bar's middle to make room for it.
    UiParts::Text(scene, "Caption", button.GetGameObject(), Bottom, {0.0f, -CaptionHeight},
                  {L::ButtonSize + 16.0f, CaptionHeight}, caption, CaptionFont, White);
    return {&button, &picture};
}

// For the slots whose icon is not needed again after building; it drops the icon pointer and keeps
// the button.
Engine::Button& BarButton(Engine::Scene& scene, const Engine::SpriteAtlas& atlas, Engine::GameObject& bar,
                          int slot, std::string_view icon, const char* caption) {
    return *BarButtonWithIcon(scene, atlas, bar, slot, icon, caption).Button;
}

// A task bubble over the bottom bar, clear of the ship's progress over the
// bar's left end: a white rounded button `height` tall, hidden until its
// bubble shows it.
constexpr float BubbleWidth = 900.0f;
constexpr float BubbleBottom = L::BottomBarHeight + 170.0f;
Engine::Button& Bubble(Engine::Scene& scene, const Engine::SpriteAtlas& atlas, Engine::GameObject& panel,
                       const char* name, float height) {
    // The three bubbles share this place and width and differ in height alone. The plain white
    // given here is replaced by the rounded sprite just below.
    Engine::Button& bubble =
        UiParts::ImageButton(scene, name, panel, Bottom, {0.0f, BubbleBottom},
                             {BubbleWidth, height}, Engine::Color::White());
    // Relies on ImageButton having put its Image on the button's own object, as the result of
    // GetComponent is used without a null check.
    WindowParts::Tint(*bubble.GetGameObject().GetComponent<Engine::Image>(), &atlas, Names::WhiteRounded,
                      Engine::Color::White());
    bubble.GetGameObject().SetActive(false);
    return bubble;
}

// A one-line bubble: its text across the middle.
template <class TBubble>
TBubble& TextBubble(Engine::Scene& scene, const Engine::SpriteAtlas& atlas, Engine::GameObject& panel,
                    const char* name, Engine::Label*& text) {
    // Hands back two things: the bubble component as the result and its label through the text
    // parameter, which lets Build store both in Widgets. TBubble must offer a Text handle and
    // BindButton. The component is added to an object that Bubble has already switched off.
    Engine::Button& button = Bubble(scene, atlas, panel, name, 120.0f);
    text = &UiParts::Text(scene, "Text", button.GetGameObject(), Center, {0.0f, 0.0f},
                          {BubbleWidth - 40.0f, 100.0f}, "", 46.0f, WindowParts::Ink);
    TBubble& bubble = button.GetGameObject().AddComponent<TBubble>();
    bubble.Text = Engine::Scene::HandleOf(*text);
    bubble.BindButton(button);
    return bubble;
}

// The quests' bubble: a row for each quest, its done mark's box on the left.
UI::ViewBubbleQuest& QuestBubble(Engine::Scene& scene, const Engine::SpriteAtlas& atlas,
                                 Engine::GameObject& panel) {
    constexpr float RowHeight = 80.0f;
    constexpr float Padding = 20.0f;
    const int rows = static_cast<int>(UI::ViewBubbleQuest::MaxRows);
    // The height follows the row count: three rows, for example, would give 3 * 80 + 2 * 20 = 280.
    Engine::Button& button = Bubble(scene, atlas, panel, "BubbleQuest", rows * RowHeight + 2.0f * Padding);
    Engine::GameObject& object = button.GetGameObject();
    UI::ViewBubbleQuest& bubble = object.AddComponent<UI::ViewBubbleQuest>();
    for (int i = 0; i < rows; ++i) {
        // Rows run downwards from the top padding: -20, -100, -180 and so on.
        const float y = -Padding - static_cast<float>(i) * RowHeight;
        Engine::GameObject& row = UiParts::Place(scene, "Quest" + std::to_string(i), object, Top, {0.0f, y},
                                                 {BubbleWidth - 60.0f, RowHeight});
        // The mark's box and the check over it; neither takes the tap, which is the bubble's.
        Engine::Image& box =
            UiParts::Panel(scene, "IsDone", row, Left, {0.0f, 0.0f}, {60.0f, 60.0f}, WindowParts::Cream);
        WindowParts::Tint(box, &atlas, Names::WhiteRounded, WindowParts::Grey);
        box.SetRaycastTarget(false);
        Engine::Image& check = WindowParts::Icon(scene, "Check", box.GetGameObject(), &atlas, Names::Check,
                                                 Center, {0.0f, 0.0f}, {56.0f, 56.0f}, WindowParts::Green);
        check.SetRaycastTarget(false);
        // Serves as a display and not as a control: its box takes no taps, so the state changes
        // through code alone. It starts unticked without notifying listeners.
        Engine::Toggle& toggle = box.GetGameObject().AddComponent<Engine::Toggle>();
        toggle.SetCheckmark(&check);
        toggle.SetIsOnWithoutNotify(false);
        // The text begins at 84, which leaves 24 after the 60 wide box, and its 740 width ends at
        // 824 within the row's 840.
        Engine::Label& text =
            UiParts::Text(scene, "Text", row, Left, {84.0f, 0.0f}, {BubbleWidth - 160.0f, RowHeight}, "",
                          42.0f, WindowParts::Ink, Engine::TextAlignment::MiddleLeft);
        // Pushed in row order, so entry i belongs to the object named Quest followed by i. The
        // toggle comes first in the pair, then the label.
        bubble.QuestInfos.push_back({Engine::Scene::HandleOf(toggle), Engine::Scene::HandleOf(text)});
    }
    bubble.BindButton(button);
    return bubble;
}

} // namespace

HudFrame::Widgets HudFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas& atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    Engine::GameObject& root = UiParts::ScreenCanvas(runtime, "UIHud", CanvasSortOrder);
    root.AddComponent<Engine::CanvasGroup>();
    w.Root = &root;
    // The portrait column the HUD is laid out in: the reference width,
    // centred, and the window's whole height, so on a wide window the bars
    // keep the layout's width over the board, and on a tall one they sit at
    // the window's top and bottom edges.
    Engine::GameObject& panel = UiParts::Stretch(scene, "Panel", root);
    Engine::RectTransform& column = *panel.GetRectTransform();
    // Both x anchors are 0.5, so the size delta's x is the column's actual width. The y anchors
    // are 0 and 1, so there the delta is added to the canvas height, and 0 keeps that height
    // unchanged.
    column.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    column.SetSizeDelta({L::ReferenceResolution.x, 0.0f});

    // ---- The top bar.
    Engine::GameObject& top = Bar(scene, "TopBar", panel, true, L::TopBarHeight);
    w.TopBar = &top;
    // The counter picture is the parent of its icon and number, whose x offsets count from its
    // left edge. The number's 115 + 335 = 450 stays within the 460 width; the buks counter does
    // the same with 115 + 175 = 290 in 300.
    Engine::GameObject& coins = UiParts::Picture(scene, "Coins", top, TopLeft, {30.0f, -30.0f},
                                                 {460.0f, 110.0f}, atlas.GetSprite(Names::Counter))
                                    .GetGameObject();
    w.CoinsIcon = &UiParts::Picture(scene, "CoinsIcon", coins, {0.0f, 0.5f}, {10.0f, 0.0f}, {90.0f, 90.0f},
                                    atlas.GetSprite(Names::Coin));
    w.CoinsText = &UiParts::Text(scene, "CoinsText", coins, {0.0f, 0.5f}, {115.0f, 0.0f}, {335.0f, 100.0f},
                                 "0", NumberFont, White, Engine::TextAlignment::MiddleLeft);
    // A child of the bar and not of the counter, so its offset repeats the counter's: 30 + 115 =
    // 145 lines it up with the coin number, and 150 down clears the counter's end at 30 + 110 =
    // 140.
    w.CoinsPerSecondText =
        &UiParts::Text(scene, "CoinsPerSecondText", top, TopLeft, {145.0f, -150.0f}, {400.0f, 60.0f}, "0/s",
                       SmallFont, White, Engine::TextAlignment::MiddleLeft);

    Engine::GameObject& buks = UiParts::Picture(scene, "Buks", top, Top, {0.0f, -30.0f}, {300.0f, 110.0f},
                                                atlas.GetSprite(Names::Counter))
                                   .GetGameObject();
    w.BuksIcon = &UiParts::Picture(scene, "BuksIcon", buks, {0.0f, 0.5f}, {10.0f, 0.0f}, {90.0f, 90.0f},
                                   atlas.GetSprite(Names::Buks));
    w.BuksText = &UiParts::Text(scene, "BuksText", buks, {0.0f, 0.5f}, {115.0f, 0.0f}, {175.0f, 100.0f}, "0",
                                NumberFont, White, Engine::TextAlignment::MiddleLeft);

    // An empty holder for the star and the bar. The star takes 130 at the right, the bar starts
    // 150 in, leaving a gap of 20, and 150 + 230 fills the 380 width exactly.
    Engine::GameObject& level =
        UiParts::Place(scene, "Level", top, TopRight, {-30.0f, -20.0f}, {380.0f, 200.0f});
    w.LevelStar = &UiParts::Picture(scene, "LevelStar", level, TopRight, {0.0f, 0.0f}, {130.0f, 130.0f},
                                    atlas.GetSprite(Names::Star));
    w.LevelText = &UiParts::Text(scene, "LevelText", w.LevelStar->GetGameObject(), Center, {0.0f, 0.0f},
                                 {130.0f, 130.0f}, "1", NumberFont, L::PanelTextColor);
    Engine::Image& barBack = UiParts::Picture(scene, "ExperienceBar", level, TopRight, {-150.0f, -40.0f},
                                              {230.0f, 50.0f}, atlas.GetSprite(Names::BarBack));
    Engine::GameObject& fill = UiParts::Stretch(scene, "Fill", barBack.GetGameObject());
    fill.AddComponent<Engine::Image>().SetSprite(atlas.GetSprite(Names::BarFill));
    Engine::Slider& slider = barBack.GetGameObject().AddComponent<Engine::Slider>();
    // The slider sits on the track and drives the stretched Fill child, so the fill has to exist
    // before this call. The bar starts empty.
    slider.SetFillRect(fill.GetRectTransform());
    slider.SetNormalizedValue(0.0f);
    w.ExperienceBar = &slider;
    // Progress over the level's span, on the bar itself.
    w.ExperienceText = &UiParts::Text(scene, "ExperienceText", barBack.GetGameObject(), Center, {0.0f, 0.0f},
                                      {230.0f, 50.0f}, "", CaptionFont, White);
    // White over the green fill and the dark track alike.
    w.ExperienceText->SetOutline(Engine::TextOutline{Engine::TextOutline::Dark, 2.0f});

    // ---- The bottom bar.
    Engine::GameObject& bottom = Bar(scene, "BottomBar", panel, false, L::BottomBarHeight);
    w.BottomBar = &bottom;
    w.Shop = &BarButton(scene, atlas, bottom, 0, Names::Shop, "Shop");
    // The building on offer replaces the hammer once the HUD knows it, and
    // its level within the city sits over the face.
    const BarButtonParts quickBuild = BarButtonWithIcon(scene, atlas, bottom, 1, Names::Build, "");
    w.QuickBuild = quickBuild.Button;
    w.QuickBuildIcon = quickBuild.Icon;
    w.QuickBuildLevel = &UiParts::Text(scene, "QuickBuildLevel", w.QuickBuild->GetGameObject(), Top,
                                       {0.0f, 36.0f}, {L::ButtonSize + 16.0f, 40.0f}, "", CaptionFont, White);
    // The price takes the caption's place.
    w.QuickBuildPrice = &UiParts::Text(scene, "QuickBuildPrice", w.QuickBuild->GetGameObject(), Bottom,
                                       {0.0f, -CaptionHeight}, {L::ButtonSize + 16.0f, CaptionHeight}, "",
                                       CaptionFont, White);
    w.Trash = &BarButton(scene, atlas, bottom, 2, Names::Trash, "Trash");
    // The can's icon is its first child, the lid its animator lifts.
    Engine::GameObject& trash = w.Trash->GetGameObject();
    // The can needs all three components on its button object: the animator, a collider whose tag
    // marks it as the trash target, and UITrash, which is handed the animator. FieldHudAdapter
    // later reaches that animator through the HUD's ButtonTrash.
    w.TrashAnimator = &trash.AddComponent<Engine::Animator>(TrashAnimatorController::Create());
    w.TrashTarget = &trash.AddComponent<Views::ViewCollider>(std::string(TrashTag));
    w.TrashCan = &trash.AddComponent<UI::UITrash>();
    w.TrashCan->SetAnimator(w.TrashAnimator);
    w.Ship = &BarButton(scene, atlas, bottom, 3, Names::Ship, "Ship");
    w.ShipState = &UiParts::Text(scene, "ShipState", w.Ship->GetGameObject(), Top, {0.0f, 36.0f},
                                 {L::ButtonSize + 16.0f, 40.0f}, "", CaptionFont, White);
    w.ShipTimer = &UiParts::Text(scene, "ShipTimer", w.Ship->GetGameObject(), Center, {0.0f, -20.0f},
                                 {L::ButtonSize + 16.0f, 44.0f}, "", SmallFont, White);
    w.Tasks = &BarButton(scene, atlas, bottom, 4, Names::Tasks, "Tasks");
    w.Map = &BarButton(scene, atlas, bottom, 5, Names::Map, "Map");
    w.SpeedUp = &BarButton(scene, atlas, bottom, 6, Names::SpeedUp, "SPEED");
    w.Settings = &BarButton(scene, atlas, bottom, 7, Names::Settings, "Options");
    w.IconFingerUI = &UiParts::Picture(scene, "IconFingerUI", panel, Bottom, {0.0f, L::BottomBarHeight},
                                       {100.0f, 100.0f}, atlas.GetSprite(Names::Finger));
    // The finger lies over the interface, so it must not catch the taps meant for what is under
    // it. It stays hidden until it is needed.
    w.IconFingerUI->SetRaycastTarget(false);
    w.IconFingerUI->GetGameObject().SetActive(false);
    // The task bubbles over the bar, hidden until one has news.
    w.BubbleDaily = &TextBubble<UI::ViewBubbleDaily>(scene, atlas, panel, "BubbleDaily", w.BubbleDailyText);
    w.BubbleQuest = &QuestBubble(scene, atlas, panel);
    w.BubbleAchievement = &TextBubble<UI::ViewBubbleAchievement>(scene, atlas, panel, "BubbleAchievement",
                                                                 w.BubbleAchievementText);

    root.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &root.AddComponent<UI::UIHud>(runtime.Back());
    // A second struct with the window's own field names. A widget added to the HUD has to be
    // copied here as well if UIHud is to use it; storing it in w alone reaches just the caller of
    // Build.
    UI::UIHud::Widgets widgets;
    widgets.TextLevel = w.LevelText;
    widgets.TextExperience = w.ExperienceText;
    widgets.TextBucks = w.BuksText;
    widgets.TextCoins = w.CoinsText;
    widgets.TextCoinsSec = w.CoinsPerSecondText;
    widgets.SliderExperience = w.ExperienceBar;
    widgets.ButtonShop = w.Shop;
    widgets.ButtonSpeedUp = w.SpeedUp;
    widgets.ButtonSettings = w.Settings;
    widgets.ButtonTasks = w.Tasks;
    widgets.ButtonMap = w.Map;
    widgets.Build.Button = w.QuickBuild;
    widgets.Build.IconBuilding = w.QuickBuildIcon;
    widgets.Build.TextLevel = w.QuickBuildLevel;
    widgets.Build.TextPrice = w.QuickBuildPrice;
    // Unlike the other buttons, the trash is passed as its UITrash component, since the HUD's
    // users need the animator behind it.
    widgets.ButtonTrash = w.TrashCan;
    // The ship's parts are built by their own frame, which gets the finished ship button, the
    // column and the bottom bar's height. It therefore has to run after the Ship button is made
    // and before SetWidgets.
    widgets.Ship = HudShipFrame::Build(scene, atlas, *w.Ship, panel, L::BottomBarHeight);
    widgets.BubbleDaily = w.BubbleDaily;
    widgets.BubbleQuest = w.BubbleQuest;
    widgets.BubbleAchievement = w.BubbleAchievement;
    w.Window->SetWidgets(widgets);
    // The window manager shows it over the loading window.
    root.SetActive(false);
    return w;
}

} // namespace Game::Scenes
