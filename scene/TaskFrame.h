#pragma once

#include "engine/Vector2.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Label;
class Runtime;
class ScrollRect;
class SpriteAtlas;
class Toggle;
} // namespace Engine

namespace Game::UI {
class UITask;
class UITaskItemQuest;
class UITaskItemReward;
} // namespace Game::UI

namespace Game::Scenes {

// The task window "UITask": a shade over the game and a tall panel with the
// title, the player's coins and buks, the close button, the seven-day login
// track across the top, and under it two tabs, the day's quests and the
// achievement chains, each a scrolling list of task rows. The first row of
// each list is its template; the window makes the others with MakeRow.
// Built inactive with the window animator; the window manager brings it up.
//
// A row: the reward's picture with its amount (a check mark once the task
// is finished), the step's title and description, the progress bar with
// "current/target", and the claim button while the step waits to be claimed.
// A login day: its background for the day before, today and the days to
// come, the reward's picture, "Day N", and the check mark of a claimed day.
class TaskFrame {
public:
    static constexpr int CanvasSortOrder = 30;
    static constexpr Engine::Vector2 PanelSize{1160.0f, 1880.0f};
    static constexpr Engine::Vector2 RowSize{1020.0f, 230.0f};
    static constexpr int LoginDays = 7;

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::Button* Close = nullptr;
        Engine::Label* Coins = nullptr;
        Engine::Label* Bucks = nullptr;
        Engine::Toggle* TabDaily = nullptr;
        Engine::Toggle* TabAchievements = nullptr;
        Engine::ScrollRect* Quests = nullptr;
        Engine::ScrollRect* Achievements = nullptr;
        std::vector<UI::UITaskItemReward*> Days;
        UI::UITask* Window = nullptr;
    };

    static Widgets Build(Engine::Runtime& runtime, std::shared_ptr<const Engine::SpriteAtlas> atlas);
    // One row, the last child of a list's content.
    static UI::UITaskItemQuest& MakeRow(Engine::GameObject& content, const Engine::SpriteAtlas* atlas);
};

} // namespace Game::Scenes
