/*
 * Builds the tutorial canvas: a full-screen panel for each row of the Lines table, and the hands
 * that point at buttons. Build makes the panels first, storing each in the Widgets arrays at the
 * index of its enum value, then the hands, and passes both to the UITutorial component through
 * SetParts. A tap on a panel's shade comes back to that component's OnClose. The enum value is
 * what ties a table row to its panel, tap button and label.
 */
#include "scene/TutorialFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/animation/ViewTutorialButtonHand.h"
#include "scene/Anchors.h"
#include "scene/SceneLayout.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/windows/WindowAnimatorController.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using Panel = UI::UITutorial::Panel;
using namespace Anchors;

constexpr Engine::Color Shade{0.04f, 0.05f, 0.09f, 0.45f};
constexpr Engine::Color Portrait{0.99f, 0.84f, 0.62f, 1.0f};
constexpr Engine::Color Blouse{0.36f, 0.52f, 0.86f, 1.0f};
constexpr Engine::Vector2 BubbleSize{1120.0f, 420.0f};
constexpr float PortraitSize = 300.0f;
// The bubble's centre above the bottom bar, clear of the board's last row.
constexpr float BubbleY = SceneLayout::BottomBarHeight + 120.0f + BubbleSize.y / 2.0f;
constexpr Engine::Vector2 HandSize{130.0f, 130.0f};
// Below and right of its button's centre, so the fingertip touches it.
constexpr Engine::Vector2 HandOffset{40.0f, -50.0f};
constexpr float HandPlayTime = 0.6f;

// One row of the panel table: the enum value that indexes the Widgets arrays, the name of the
// panel's object, and the script it is given. Build loops over the table, so an enum value without
// a row gets no panel and its array slots stay unfilled.
struct Line {
    Panel Which;
    const char* Name;
    UI::TutorialScene::Script Script;
};

// The apostrophes in "Let’s" and "it’s" are the typographic one; "Mayor's"
// has the plain one.
const Line Lines[] = {
    {Panel::Scene1,
     "UITutorialScene1",
     {"Hi Mr. Mayor, I am your personal secretary and I will help you to build your first city!", 0.5f,
      true}},
    {Panel::ShopTutorial,
     "UITutorialShop",
     {"Welcome to the Mayor's shop. Let\u2019s build some houses. Scroll to check them out!", 0.0f, false}},
    {Panel::CityAvailable,
     "UITutorialNewCityAvailable",
     {"Well done, \r\nMr Mayor! \r\nLondon is waiting for you", 1.0f, false}},
    {Panel::TutorialLevel2,
     "UITutorialLevel2",
     {"Well done Mr. Mayor your city is growing fast, it\u2019s time for visitors!", 1.0f, false}},
    {Panel::TutorialFirstBoat,
     "UITutorialFirstBoat",
     {"Many visitors want to visit your city. Tap on the boat to invite them.", 0.0f, false}},
    {Panel::TutorialNewBoatAvailable,
     "UITutorialNewBoatAvailable",
     {"Reach higher ranked buildings to unlock larger boats and bring more visitors!", 1.0f, false}},
    {Panel::TutorialFirstOffline,
     "UITutorialFirstOffline",
     {"So many visitors are enjoying your city. \r\n Tap on the icons to collect your money!", 1.0f, false}},
};

// Searches the table in order. A panel without a row gets the first one, Scene1, so the reference
// returned is valid for any value.
const Line& LineOf(Panel panel) {
    for (const Line& line : Lines) {
        if (line.Which == panel) {
            return line;
        }
    }
    return Lines[0];
}

// "Idle" while waiting, "Play" a press: the finger dips towards the button
// and back.
std::shared_ptr<const Engine::AnimatorController> HandController() {
    auto controller = std::make_shared<Engine::AnimatorController>("TutorialHand");
    controller->AddState(
        {.Name = "Idle", .Length = 1.0f, .Loop = true, .Motion = [](Engine::Animator& a, float) {
             a.GetGameObject().GetTransform().SetLocalScale(Engine::Vector3::One());
         }});
    controller->AddState({.Name = std::string(Animation::ViewTutorialButtonHand::PlayState),
                          .Length = HandPlayTime,
                          .Motion = [](Engine::Animator& a, float t) {
                              // The sine goes from 0 up to 1 at half time and back to 0, so the
                              // scale runs 1, 0.8, 1. Starting and ending at 1 matches the scale
                              // Idle holds, and the hand doesn't jump between the two states.
                              const float press = 1.0f - 0.2f * std::sin(t * std::numbers::pi_v<float>);
                              a.GetGameObject().GetTransform().SetLocalScale({press, press, 1.0f});
                          }});
    // Returns to Idle by itself once the press has played, with no trigger. No transition leads
    // the other way, so the press has to be started from outside the controller.
    controller->AddTransition({.From = std::string(Animation::ViewTutorialButtonHand::PlayState),
                               .To = "Idle",
                               .HasExitTime = true});
    return controller;
}

// The hand's picture on `target` (none: on the overlay until it is given
// one), hidden, and its component on the overlay.
Animation::ViewTutorialButtonHand* MakeHand(Engine::Scene& scene, Engine::GameObject& hands,
                                            const Engine::SpriteAtlas* atlas, const std::string& name,
                                            Engine::Button* target) {
    // On a target the picture is the button's child, so it moves with the button and disappears
    // when the button is hidden.
    Engine::GameObject& parent = target != nullptr ? target->GetGameObject() : hands;
    Engine::Image& picture = W::Icon(scene, name + "Picture", parent, atlas, Names::Finger, Center,
                                     HandOffset, HandSize, Engine::Color::White());
    // Taps go through the finger to the button under it.
    picture.SetRaycastTarget(false);
    Engine::Animator& animator = picture.GetGameObject().AddComponent<Engine::Animator>(HandController());
    picture.GetGameObject().SetActive(false);
    // The component gets an object of its own because the picture's object has just been switched
    // off; on that one it would be inactive until something else showed the picture. `target` may
    // still be null here.
    auto& hand = scene.CreateUIObject(name, &hands).AddComponent<Animation::ViewTutorialButtonHand>();
    hand.SetParts({target, &animator});
    return &hand;
}

// Builds one inactive panel: the shade, the bubble with the secretary and an empty label, then the
// animator and the TutorialScene that holds the script. It also writes the tap button and the
// label into `w` at the row's index, and Build reads the button back from there to wire the tap.
UI::TutorialScene& MakePanel(Engine::Scene& scene, Engine::GameObject& director,
                             const Engine::SpriteAtlas* atlas, const Line& line, TutorialFrame::Widgets& w) {
    Engine::GameObject& object = UiParts::Stretch(scene, line.Name, director);
    object.AddComponent<Engine::CanvasGroup>();
    // The first child is what the window animator scales: the shade, which
    // is also the tap control, with everything on it.
    Engine::Image& shade = UiParts::Stretch(scene, "Panel", object).AddComponent<Engine::Image>();
    shade.SetColor(Shade);
    Engine::Button& tap = shade.GetGameObject().AddComponent<Engine::Button>();
    Engine::GameObject& panel = shade.GetGameObject();

    // Placed by its bottom edge while BubbleY is its centre, so half the height comes off, which
    // puts the edge 120 above the bottom bar.
    Engine::Image& bubble = UiParts::Panel(scene, "Bubble", panel, Bottom,
                                           {0.0f, BubbleY - BubbleSize.y / 2.0f}, BubbleSize, W::Cream);
    W::Skin(bubble, atlas, Names::Panel, W::Cream);
    Engine::GameObject& speech = bubble.GetGameObject();
    // The secretary looks over the bubble's top-left corner.
    Engine::Image& face = W::Icon(scene, "Secretary", speech, atlas, Names::WhiteCircle, TopLeft,
                                  {40.0f, PortraitSize * 0.6f}, {PortraitSize, PortraitSize}, Portrait);
    // Replaces the Portrait colour the circle was made with, so the smaller face added on top in
    // that colour stands out against it.
    W::Tint(face, atlas, Names::WhiteCircle, Blouse);
    W::Icon(scene, "Face", face.GetGameObject(), atlas, Names::Tourist, Center, {0.0f, 0.0f},
            {PortraitSize * 0.7f, PortraitSize * 0.7f}, Portrait);
    // Starts at 370, 30 past the portrait's right edge at 40 + 300 = 340.
    UiParts::Text(scene, "Name", speech, TopLeft, {PortraitSize + 70.0f, -30.0f}, {600.0f, 70.0f},
                  "Secretary", 46.0f, Blouse, Engine::TextAlignment::MiddleLeft);
    // A box of 1000 by 280 that starts 110 down, 10 below the name line, and leaves 30 under it in
    // the 420-high bubble. It is made empty because the words are in the script.
    Engine::Label& text = UiParts::Text(scene, "DialogueText", speech, Top, {0.0f, -110.0f},
                                        {BubbleSize.x - 120.0f, BubbleSize.y - 140.0f}, "", 58.0f, W::Ink,
                                        Engine::TextAlignment::UpperLeft);

    Engine::Animator& animator =
        object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    UI::TutorialScene& scenePanel = object.AddComponent<UI::TutorialScene>();
    scenePanel.SetScript(line.Script);
    scenePanel.Animator = Engine::Scene::HandleOf(animator);
    scenePanel.DialogueText = Engine::Scene::HandleOf(text);
    // The enum value is used as an index unchecked, so Taps, Lines and Panels need a slot for
    // every value that appears in the table.
    const auto index = static_cast<std::size_t>(line.Which);
    w.Taps[index] = &tap;
    w.Lines[index] = &text;
    // Comes last, so the script and handles are in place whenever the panel is first activated.
    object.SetActive(false);
    return scenePanel;
}

} // namespace

// Reads the same table the panels are built from, so the script returned is the one the panel was
// given. For a panel without a row it is Scene1's script.
UI::TutorialScene::Script TutorialFrame::ScriptOf(UI::UITutorial::Panel panel) {
    return LineOf(panel).Script;
}

TutorialFrame::Widgets TutorialFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas,
                                            const Targets& targets) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    Engine::GameObject& root = UiParts::ScreenCanvas(runtime, "Tutorial", CanvasSortOrder);
    w.Root = &root;

    Engine::GameObject& director = UiParts::Stretch(scene, "UITutorial", root);
    w.Tutorial = &director.AddComponent<UI::UITutorial>();
    // A copy of the pointer for the tap callbacks to capture. Capturing the local `w` by reference
    // would leave them with a dangling reference once Build returns.
    UI::UITutorial* tutorial = w.Tutorial;
    for (const Line& line : Lines) {
        UI::TutorialScene& panel = MakePanel(scene, director, atlas, line, w);
        // Each panel passes itself to OnClose, so one handler serves them all and can tell which
        // was tapped. This is done here because MakePanel isn't given the UITutorial.
        panel.SetTapControl(*w.Taps[static_cast<std::size_t>(line.Which)],
                            [tutorial](UI::TutorialScene& tapped) { tutorial->OnClose(&tapped); });
        w.Panels[static_cast<std::size_t>(line.Which)] = &panel;
    }

    // A sibling of the director and not its child, so switching the director off below leaves the
    // hands' objects active.
    Engine::GameObject& hands = UiParts::Stretch(scene, "Hands", root);
    // A reference into `w`, so what is filled in here is also what the caller gets back in Hands.
    UI::UITutorial::Parts& parts = w.Hands;
    parts.Panels = w.Panels;
    parts.Hand = MakeHand(scene, hands, atlas, "Hand", targets.QuickBuild);
    parts.XSpeedHand = MakeHand(scene, hands, atlas, "XSpeedHand", targets.SpeedUp);
    // This hand is always made without a button. The other four also go on the overlay if their
    // target is null.
    parts.MapButtonHand = MakeHand(scene, hands, atlas, "MapButtonHand", nullptr);
    parts.ShipTutorialHand = MakeHand(scene, hands, atlas, "ShipTutorialHand", targets.Ship);
    parts.TouristTutorialHand = MakeHand(scene, hands, atlas, "TouristTutorialHand", targets.Tourists);
    // Called once the panels and all five hands are filled in, so the component receives the
    // complete set.
    w.Tutorial->SetParts(parts);
    // Nothing is in progress until an entry point runs.
    director.SetActive(false);
    return w;
}

} // namespace Game::Scenes
