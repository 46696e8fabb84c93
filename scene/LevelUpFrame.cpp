/*
 * Builds the level-up window in one pass: a dialog shell first, then confetti, level star, reward
 * pills, tourist line and buttons inside its frame. The window component is added last and
 * receives handles to what it will fill in or switch, while the texts set here are only starting
 * values. The root is switched off at the very end, once everything is handed over. The atlas
 * pointer is only passed along to the helpers, never dereferenced here.
 */
#include "scene/LevelUpFrame.h"

#include "assets/SpriteNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "scene/Anchors.h"
#include "scene/ConfettiShower.h"
#include "scene/UiParts.h"
#include "scene/WindowParts.h"
#include "ui/UIExperience.h"
#include "ui/windows/WindowAnimatorController.h"

#include <string>
#include <string_view>

namespace Game::Scenes {

namespace {

using Names = Assets::SpriteNames;
using W = WindowParts;
using namespace Anchors;
constexpr Engine::Vector2 PanelSize{1000.0f, 1200.0f};
// Three pills and the two 24-wide gaps between them take 3 * 300 + 2 * 24 = 948, which fits the
// panel's width of 1000. Keep that sum in mind when changing the pill, the gap or the panel.
constexpr Engine::Vector2 RewardSize{300.0f, 120.0f};
// Shared by the two "Get x5" buttons; the OK button has its own narrower size.
constexpr Engine::Vector2 ButtonSize{560.0f, 150.0f};
constexpr int ConfettiFlakes = 90;

// One reward: its icon and amount on a dark pill, hidden when the level
// brings none of it.
UI::UIExperience::Reward MakeReward(Engine::Scene& scene, const std::string& name, Engine::GameObject& row,
                                    const Engine::SpriteAtlas* atlas, std::string_view icon,
                                    Engine::Color iconColor, const std::string& text) {
    Engine::Image& pill = UiParts::Panel(scene, name, row, TopLeft, {0.0f, 0.0f}, RewardSize, W::Ink);
    W::Tint(pill, atlas, Names::WhiteRounded, W::Ink);
    pill.SetRaycastTarget(false);
    Engine::GameObject& panel = pill.GetGameObject();
    // The icon spans 10 to 100 from the pill's left edge and the text starts at 105. The text's
    // width is 300 - 115 = 185, so it ends at 290 and leaves the same margin of 10 on the right.
    W::Icon(scene, "Icon", panel, atlas, icon, Left, {10.0f, 0.0f}, {90.0f, 90.0f}, iconColor);
    Engine::Label& label =
        UiParts::Text(scene, "Text", panel, Left, {105.0f, 0.0f}, {RewardSize.x - 115.0f, 96.0f}, text, 52.0f,
                      Engine::Color::White(), Engine::TextAlignment::MiddleLeft);
    // The pill's handle travels with the label's, so a reward can be hidden whole, icon included,
    // and not just its text.
    return {panel.Handle(), Engine::Scene::HandleOf(label)};
}

} // namespace

LevelUpFrame::Widgets LevelUpFrame::Build(Engine::Runtime& runtime, const Engine::SpriteAtlas* atlas) {
    Engine::Scene& scene = runtime.GetScene();
    Widgets w;
    const W::Dialog dialog = W::MakeDialog(runtime, "UIExperience", CanvasSortOrder, atlas,
                                           {{0.0f, 40.0f}, PanelSize, 760.0f, "New level"});
    const W::Root& root = dialog.Window;
    w.Root = root.Object;
    Engine::GameObject& frame = *dialog.Frame;
    // Over the shade and behind the panel, so no flake hides a number.
    Engine::GameObject& confetti = UiParts::Stretch(scene, "Confetti", *root.Panel);
    // Taking the frame's own sibling index puts the confetti directly before the frame, which is
    // then drawn over it. Left as the last child, it would cover the panel.
    confetti.GetTransform().SetSiblingIndex(frame.GetTransform().SiblingIndex());
    w.Confetti = &ConfettiShower::Build(scene, confetti, ConfettiFlakes);

    w.Close = &W::CloseButton(scene, frame, atlas);
    const W::Balances money = W::Balance(scene, frame, atlas);

    // The new level on a big star.
    Engine::GameObject& level =
        UiParts::Place(scene, "PanelLevel", frame, Top, {0.0f, -215.0f}, {320.0f, 320.0f});
    W::Icon(scene, "Star", level, atlas, Names::Star, Center, {0.0f, 0.0f}, {320.0f, 320.0f}, W::Gold);
    Engine::Label& levelText = UiParts::Text(scene, "LevelText", level, Center, {0.0f, -8.0f},
                                             {220.0f, 130.0f}, "2", 110.0f, Engine::Color::White());

    Engine::Label& reward = UiParts::Text(scene, "TextReward", frame, Top, {0.0f, -560.0f},
                                          {PanelSize.x - 100.0f, 90.0f}, "Your reward", 60.0f, W::Ink);
    // The rewards the level brings, side by side and centred together: a
    // reward it does not bring leaves no gap.
    Engine::GameObject& rewards =
        UiParts::Place(scene, "Rewards", frame, Top, {0.0f, -640.0f}, {3.0f * RewardSize.x, RewardSize.y});
    // With the pivot at the top centre, a change of width spreads equally to both sides and the
    // top edge stays put. Two visible rewards, for instance, take 300 + 24 + 300 = 624, still
    // centred.
    rewards.GetRectTransform()->SetPivot({0.5f, 1.0f});
    Engine::HorizontalLayoutGroup& row = rewards.AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(24.0f);
    // The width given above is only a start: the row is fitted to its pills, which is what keeps
    // fewer than three centred.
    row.SetFitWidth(true);
    const UI::UIExperience::Reward coins =
        MakeReward(scene, "RewardCoins", rewards, atlas, Names::Coin, W::Gold, "0");
    const UI::UIExperience::Reward bucks =
        MakeReward(scene, "RewardBucks", rewards, atlas, Names::Buks, W::Green, "0");
    const UI::UIExperience::Reward field =
        MakeReward(scene, "RewardField", rewards, atlas, Names::Build, W::Blue, "Plots");

    // The tourist capacity: the old one with a plus, and the increase.
    Engine::GameObject& tourists =
        UiParts::Place(scene, "IconTourists", frame, Top, {0.0f, -850.0f}, {700.0f, 110.0f});
    // The old capacity ends just left of the middle and the increase starts
    // just right of it, so the two read as one sum whatever their lengths.
    W::Icon(scene, "Icon", tourists, atlas, Names::Tourist, Left, {40.0f, 0.0f}, {100.0f, 100.0f}, W::Blue);
    // In the 700-wide line the middle is at 350. This text runs from 150 to 340 and is aligned
    // right, so the plus stays at the middle; the increase starts at 355 and is aligned left.
    Engine::Label& maxTourists =
        UiParts::Text(scene, "TextMaxTouristCount", tourists, Left, {150.0f, 0.0f}, {190.0f, 100.0f}, "0+",
                      60.0f, W::Ink, Engine::TextAlignment::MiddleRight);
    Engine::Label& addon =
        UiParts::Text(scene, "TextTouristCountAddon", tourists, Left, {355.0f, 0.0f}, {250.0f, 100.0f}, "0",
                      60.0f, W::Green, Engine::TextAlignment::MiddleLeft);

    // One of the three, in the same place.
    w.Video = &W::TextButton(scene, "ButtonVideo", frame, atlas, Names::ButtonOrange, W::Orange, Bottom,
                             {0.0f, 70.0f}, ButtonSize, "     Get x5", 60.0f);
    W::Icon(scene, "Icon", w.Video->GetGameObject(), atlas, Names::Video, Left, {50.0f, 6.0f},
            {100.0f, 100.0f}, Engine::Color::White());
    w.X2 = &W::TextButton(scene, "ButtonX2", frame, atlas, Names::ButtonGreen, W::Green, Bottom,
                          {0.0f, 70.0f}, ButtonSize, "Get x5", 60.0f);
    w.Ok = &W::TextButton(scene, "ButtonOk", frame, atlas, Names::ButtonGreen, W::Green, Bottom,
                          {0.0f, 70.0f}, {400.0f, 150.0f}, "OK", 64.0f);

    Engine::GameObject& object = *root.Object;
    object.AddComponent<Engine::Animator>(UI::Windows::WindowAnimatorController::Create());
    w.Window = &object.AddComponent<UI::UIExperience>(runtime.Back());
    UI::UIExperience& window = *w.Window;
    // The title label was made along with the dialog, so it is looked up by its path below the
    // frame. Renaming either object there makes the lookup fail, and `Title` then stays unset
    // without any error.
    if (Engine::Transform* title = frame.GetTransform().Find("Ribbon/Title")) {
        window.Title = Engine::Scene::HandleOf(*title->GetGameObject().GetComponent<Engine::Label>());
    }
    window.LevelText = Engine::Scene::HandleOf(levelText);
    window.TextReward = reward.GetGameObject().Handle();
    window.TextMaxTouristCount = Engine::Scene::HandleOf(maxTourists);
    window.TextTouristCountAddon = Engine::Scene::HandleOf(addon);
    window.IconTourists = tourists.Handle();
    window.RevenueCoins = Engine::Scene::HandleOf(*money.Coins);
    window.RevenueBucks = Engine::Scene::HandleOf(*money.Bucks);
    window.PanelLevel = level.Handle();
    // The balance panels are reached as the parents of their amount labels, so each label must
    // stay a direct child of the panel it belongs to.
    window.PanelRevenueCoins = money.Coins->GetGameObject().Parent()->Handle();
    window.PanelRevenueBucks = money.Bucks->GetGameObject().Parent()->Handle();
    window.RewardCoins = coins;
    window.RewardBucks = bucks;
    window.RewardField = field;
    // The buttons are registered with the window by role, the two that share the reward role in
    // one call.
    window.AddVideoButton(*w.Video);
    window.AddRewardButtons(*w.X2, *w.Ok);
    window.AddCloseButton(*w.Close);
    // Hidden only now, after the components are added and the widgets are handed over, so the
    // window is complete before it is first shown.
    object.SetActive(false);
    return w;
}

} // namespace Game::Scenes
