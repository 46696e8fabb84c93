/*
 * Assembles the task window's object tree and hands its parts to a UITask component, returning
 * many of the same widgets as raw pointers. Build works down the panel: the login track, then the
 * tabs and a page area whose two pages each get a scrolling list. Each list starts with one
 * inactive template row from MakeRow; the window receives handles to both templates and a factory
 * that calls MakeRow again for more. The components' fields are filled before BindButtons and
 * BindTabs are called, and the root is switched off at the end.
 */
#include "scene/TaskFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/SpriteAtlas.h"
#include "engine/Toggle.h"
#include "scene/Anchors.h"
#include "scene/ProgressBar.h"
#include "scene/ScrollList.h"
#include "scene/TabStrip.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UITab.h"
#include "ui/UITask.h"
#include "ui/UITaskItemQuest.h"
#include "ui/UITaskItemReward.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>
#include <utility>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
using Sizes = UI::UITaskItemReward::Sizes;
constexpr Engine::Color White = Engine::Color::White();
constexpr Engine::Color RowFace{1.0f, 0.99f, 0.97f, 1.0f};
constexpr Engine::Color DayPast{0.80f, 0.78f, 0.74f, 1.0f};
constexpr Engine::Color DayToday{0.99f, 0.86f, 0.45f, 1.0f};
constexpr Engine::Color DayAhead{0.90f, 0.93f, 0.98f, 1.0f};
constexpr float Margin = 50.0f;
// Offsets down from the panel's top edge, each built on the one before: the track spans 200 to
// 450, the tabs start at 480 and are 120 high, and the lists start at 610. Changing TrackTop or
// TrackHeight therefore moves everything below, and the lists shrink or grow to match.
constexpr float TrackTop = 200.0f;
constexpr float TrackHeight = 250.0f;
constexpr float TabsTop = TrackTop + TrackHeight + 30.0f;
constexpr Engine::Vector2 TabsSize{1060.0f, 120.0f};
constexpr float ListTop = TabsTop + 130.0f;
constexpr float DaySpacing = 10.0f;

// The fourth day is medium and the last big: the days the run builds up to.
Sizes SizeOfDay(int day) {
    // Days count from 0, so 6 is Big, 3 is Med and the other five are Sml. This sets only the
    // item's size tag: the width comes from Build, where day 3 is as wide as the small ones.
    return day == TaskFrame::LoginDays - 1 ? Sizes::Big : day == 3 ? Sizes::Med : Sizes::Sml;
}

// One day of the login track, `width` wide, at `x` from the track's left.
UI::UITaskItemReward& Day(Engine::Scene& scene, Engine::GameObject& track, const Engine::SpriteAtlas* atlas,
                          int day, float x, float width) {
    Engine::GameObject& object = UiParts::Place(scene, "Reward" + std::to_string(day), track, TopLeft,
                                                {x, 0.0f}, {width, TrackHeight});
    Engine::CanvasGroup& group = object.AddComponent<Engine::CanvasGroup>();
    // Makes one background covering the whole day and returns its object's handle. The three
    // backgrounds lie in the same rectangle, so the one to be seen is picked by switching objects
    // on and off.
    const auto back = [&](const char* name, Engine::Color color) {
        Engine::Image& image =
            UiParts::Panel(scene, name, object, Center, {0.0f, 0.0f}, {width, TrackHeight}, color);
        W::Tint(image, atlas, Names::WhiteRounded, color);
        image.SetRaycastTarget(false);
        return image.GetGameObject().Handle();
    };
    UI::UITaskItemReward& item = object.AddComponent<UI::UITaskItemReward>();
    item.Id = day;
    item.Size = SizeOfDay(day);
    item.Alpha = Engine::Scene::HandleOf(group);
    item.BackPrev = back("BackPrev", DayPast);
    item.BackCurr = back("BackCurr", DayToday);
    item.BackNext = back("BackNext", DayAhead);
    UiParts::Text(scene, "TextDay", object, Top, {0.0f, -8.0f}, {width, 50.0f},
                  "Day " + std::to_string(day + 1), 36.0f, W::Ink);
    // Leaves 10 units at each side of a narrow day and stops growing at 130: a day 133.3 wide gets
    // an icon of 113.3, while the last day, 200 wide, gets 130 and not 180.
    const float icon = std::min(width - 20.0f, 130.0f);
    item.IconReward = Engine::Scene::HandleOf(
        W::Icon(scene, "IconReward", object, atlas, "", Center, {0.0f, -10.0f}, {icon, icon}, White));
    item.DonePrev = W::Icon(scene, "DonePrev", object, atlas, Names::Check, Bottom, {0.0f, 10.0f},
                            {60.0f, 60.0f}, W::Green)
                        .GetGameObject()
                        .Handle();
    item.DoneCurr = W::Icon(scene, "DoneCurr", object, atlas, Names::Check, Bottom, {0.0f, 10.0f},
                            {80.0f, 80.0f}, W::Green)
                        .GetGameObject()
                        .Handle();
    Engine::Button& claim = W::TextButton(scene, "ButtonClaim", object, atlas, Names::ButtonGreen, W::Green,
                                          Bottom, {0.0f, 6.0f}, {width - 12.0f, 64.0f}, "Claim", 30.0f);
    item.ButtonClaim = Engine::Scene::HandleOf(claim);
    // Of the parts that depend on the day's state, only BackNext stays on, so a day nobody has
    // filled in yet looks like one still to come. Resolve is dereferenced directly because all
    // four objects were just made in this scene.
    for (Engine::ObjectHandle handle :
         {item.BackPrev, item.DonePrev, item.DoneCurr, claim.GetGameObject().Handle()}) {
        scene.Resolve(handle)->SetActive(false);
    }
    // Comes after ButtonClaim is assigned, so the item already has its button when it binds.
    item.BindButtons();
    return item;
}

// A list filling one tab's page, its first row the template.
Engine::ScrollRect& TaskList(Engine::Scene& scene, Engine::GameObject& page, const Engine::SpriteAtlas* atlas,
                             Engine::ComponentHandle<UI::UITaskItemQuest>& templ) {
    // The same size as the Pages object that Build makes: 1880 - 610 - 50 = 1220 high, so the list
    // fills its page and ends one margin above the panel's bottom.
    const Engine::Vector2 size{TabsSize.x, TaskFrame::PanelSize.y - ListTop - Margin};
    // The side padding of 20 leaves 1060 - 40 = 1020 for a row, exactly RowSize.x, so a change to
    // the padding, the tabs' width or the row's width has to be carried to the others.
    const ScrollList::Parts list = ScrollList::Build(
        scene, "Scroll", page, Top, {0.0f, 0.0f}, size,
        {.Spacing = 14.0f, .Padding = {.Left = 20.0f, .Right = 20.0f, .Top = 10.0f, .Bottom = 10.0f}});
    // The template goes out through a parameter because the UITask that will hold it doesn't exist
    // yet when the lists are built.
    templ = Engine::Scene::HandleOf(TaskFrame::MakeRow(*list.Content, atlas));
    return *list.Scroll;
}

} // namespace

// Used both for each list's template and, through the window's item factory, for further rows.
// Either way the row comes back inactive, with blank texts and its check mark and claim button
// hidden, so whoever asked for it has to fill it and switch it on.
UI::UITaskItemQuest& TaskFrame::MakeRow(Engine::GameObject& content, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = content.GetScene();
    Engine::GameObject& row = ScrollList::Row(content, "Item", RowSize);
    W::Skin(row.AddComponent<Engine::Image>(), atlas, Names::Row, RowFace);
    UI::UITaskItemQuest& item = row.AddComponent<UI::UITaskItemQuest>();

    // The reward on the left: its picture over its amount, or the check
    // mark once the task is done.
    item.IconGift = Engine::Scene::HandleOf(
        W::Icon(scene, "IconGift", row, atlas, "", Left, {40.0f, 20.0f}, {130.0f, 130.0f}, White));
    item.TextReward = Engine::Scene::HandleOf(UiParts::Text(
        scene, "TextReward", row, BottomLeft, {20.0f, 14.0f}, {170.0f, 56.0f}, "", 44.0f, W::Ink));
    item.IconDone =
        W::Icon(scene, "IconDone", row, atlas, Names::Check, Left, {45.0f, 0.0f}, {120.0f, 120.0f}, W::Green)
            .GetGameObject()
            .Handle();
    scene.Resolve(item.IconDone)->SetActive(false);

    // The title, description and progress bar share one column from 210 to 730. That keeps them
    // clear of the reward on the left, which ends at 190, and of the claim button, which covers
    // 756 to 996 of the 1020-wide row.
    item.TextTitle = Engine::Scene::HandleOf(UiParts::Text(scene, "TextTitle", row, TopLeft, {210.0f, -18.0f},
                                                           {520.0f, 60.0f}, "", 46.0f, W::Ink,
                                                           Engine::TextAlignment::MiddleLeft));
    item.TextDescription = Engine::Scene::HandleOf(UiParts::Text(scene, "TextDescription", row, TopLeft,
                                                                 {210.0f, -80.0f}, {520.0f, 50.0f}, "", 36.0f,
                                                                 W::Ink, Engine::TextAlignment::MiddleLeft));
    const ProgressBar::Parts bar = ProgressBar::Build(scene, "SliderProgress", row, atlas, BottomLeft,
                                                      {210.0f, 24.0f}, {520.0f, 64.0f}, ProgressBar::Green());
    item.SliderProgress = Engine::Scene::HandleOf(*bar.Slider);
    item.TextProgress = Engine::Scene::HandleOf(*bar.Caption);

    Engine::Button& claim = W::TextButton(scene, "ButtonClaim", row, atlas, Names::ButtonGreen, W::Green,
                                          Right, {-24.0f, 0.0f}, {240.0f, 120.0f}, "Claim", 48.0f);
    item.ButtonClaim = Engine::Scene::HandleOf(claim);
    claim.GetGameObject().SetActive(false);
    item.BindButtons();
    row.SetActive(false);
    return item;
}

TaskFrame::Widgets TaskFrame::Build(Engine::Runtime& runtime,
                                    std::shared_ptr<const Engine::SpriteAtlas> atlas) {
    Engine::Scene& scene = runtime.GetScene();
    // The raw pointer is enough while building. It stays valid after the shared pointer is moved
    // into the item factory below, since moving hands over ownership without releasing the atlas.
    const Engine::SpriteAtlas* art = atlas.get();
    Widgets w;
    const W::Tall tall = W::TallWindow(runtime, "UITask", CanvasSortOrder, art, PanelSize, "Tasks");
    const W::Root& root = tall.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *tall.Frame;
    w.Close = tall.Close;
    w.Coins = tall.Money.Coins;
    w.Bucks = tall.Money.Bucks;

    // The login track: six days of one width and the seventh, the big one,
    // half as wide again.
    const float trackWidth = PanelSize.x - 2.0f * Margin;
    Engine::GameObject& track =
        UiParts::Place(scene, "Rewards", frame, Top, {0.0f, -TrackTop}, {trackWidth, TrackHeight});
    // Six days of one unit and one of 1.5 make 7.5 units, hence LoginDays + 0.5, after the six
    // gaps are taken off: (1060 - 60) / 7.5 = 133.3, and 200 for the last day. The factor 1.5 in
    // the loop and the 0.5 here belong together.
    const float unit = (trackWidth - DaySpacing * (LoginDays - 1)) / (LoginDays + 0.5f);
    float x = 0.0f;
    for (int day = 0; day < LoginDays; ++day) {
        const float width = day == LoginDays - 1 ? unit * 1.5f : unit;
        w.Days.push_back(&Day(scene, track, art, day, x, width));
        // The last day starts at 6 * 143.3 = 860 and ends at 1060, flush with the track's right
        // edge.
        x += width + DaySpacing;
    }

    // The pages' parent is made before the strip because TabStrip::Build creates one page per
    // caption under it.
    Engine::GameObject& pages = UiParts::Place(scene, "Pages", frame, Top, {0.0f, -ListTop},
                                               {TabsSize.x, PanelSize.y - ListTop - Margin});
    const TabStrip::Parts tabs =
        TabStrip::Build(scene, frame, pages, art, {0.0f, -TabsTop}, TabsSize, {"Daily", "Achievements"});
    Engine::ComponentHandle<UI::UITaskItemQuest> quest;
    Engine::ComponentHandle<UI::UITaskItemQuest> achievement;
    // Indexes into Tabs follow the order of the captions given to TabStrip::Build, 0 for daily and
    // 1 for achievements. The toggles and badges below use the same indexes, so reordering the
    // captions means changing them all.
    w.Quests = &TaskList(scene, *tabs.Tabs[0].Page, art, quest);
    w.Achievements = &TaskList(scene, *tabs.Tabs[1].Page, art, achievement);
    w.TabDaily = tabs.Tabs[0].Toggle;
    w.TabAchievements = tabs.Tabs[1].Toggle;

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UITask>(runtime.Back());
    UI::UITask& window = *w.Window;
    window.RevenueCoins = Engine::Scene::HandleOf(*w.Coins);
    window.RevenueBucks = Engine::Scene::HandleOf(*w.Bucks);
    window.ItemQuest = quest;
    window.ItemAchievement = achievement;
    // Keeps the order of Days, whose ids run from 0 to 6.
    for (UI::UITaskItemReward* day : w.Days) {
        window.Rewards.push_back(Engine::Scene::HandleOf(*day));
    }
    window.ToggleDaily = Engine::Scene::HandleOf(*w.TabDaily);
    window.ToggleAchievements = Engine::Scene::HandleOf(*w.TabAchievements);
    window.DailyTaskRewardSign = tabs.Tabs[0].Badge->Handle();
    window.AchievementRewardSign = tabs.Tabs[1].Badge->Handle();
    // The factory owns a share of the atlas, so rows can still be made long after Build has
    // returned. The parameter `atlas` is empty from here on; later code in this function has to
    // use `art`.
    window.SetItemFactory(
        [atlas = std::move(atlas)](Engine::GameObject& parent) { return &MakeRow(parent, atlas.get()); });
    // Needs both toggles to be set, so it follows the assignments above.
    window.BindTabs();
    window.AddCloseButton(*w.Close);
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
