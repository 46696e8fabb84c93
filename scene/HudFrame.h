#pragma once

#include <string_view>

namespace Engine {
class Animator;
class Button;
class GameObject;
class Image;
class Label;
class Runtime;
class Slider;
class SpriteAtlas;
} // namespace Engine

namespace Game::Views {
class ViewCollider;
}

namespace Game::UI {
class UIHud;
class UITrash;
class ViewBubbleAchievement;
class ViewBubbleDaily;
class ViewBubbleQuest;
} // namespace Game::UI

namespace Game::Scenes {

// The HUD's frame on its own screen-space canvas "UIHud" (reference
// 1280×2272): a top bar with the coins (icon, money text, coins per second
// under them), the buks, the level star with its number and the experience
// bar; a bottom bar of buttons, each at least 120 reference pixels square.
// The root carries the HUD's window (UIHud) with the window animator, its
// widgets handed over; it is built inactive and comes up through the window
// manager.
// Counters and captions are white on the dark bars.
class HudFrame {
public:
    static constexpr int CanvasSortOrder = 10;
    // The tag the trash's drop target carries.
    static constexpr std::string_view TrashTag = "Trash";
    // Buttons of the bottom bar, left to right.
    static constexpr std::string_view ButtonNames[] = {"ButtonShop",    "ButtonQuickBuild", "ButtonTrash",
                                                       "ButtonShip",    "ButtonTasks",      "ButtonMap",
                                                       "ButtonSpeedUp", "ButtonSettings"};

    struct Widgets {
        Engine::GameObject* Root = nullptr;
        Engine::GameObject* TopBar = nullptr;
        Engine::GameObject* BottomBar = nullptr;
        Engine::Image* CoinsIcon = nullptr;
        Engine::Label* CoinsText = nullptr;
        Engine::Label* CoinsPerSecondText = nullptr;
        Engine::Image* BuksIcon = nullptr;
        Engine::Label* BuksText = nullptr;
        Engine::Image* LevelStar = nullptr;
        Engine::Label* LevelText = nullptr;
        Engine::Slider* ExperienceBar = nullptr;
        // "progress/span" of the level, over the bar.
        Engine::Label* ExperienceText = nullptr;
        Engine::Button* Shop = nullptr;
        Engine::Button* QuickBuild = nullptr;
        // The offered building's picture and its "lv N" within the city.
        Engine::Image* QuickBuildIcon = nullptr;
        Engine::Label* QuickBuildLevel = nullptr;
        Engine::Label* QuickBuildPrice = nullptr;
        Engine::Button* Trash = nullptr;
        Engine::Animator* TrashAnimator = nullptr;
        // The can's own component, driving its animator.
        UI::UITrash* TrashCan = nullptr;
        Views::ViewCollider* TrashTarget = nullptr;
        Engine::Button* Ship = nullptr;
        Engine::Label* ShipState = nullptr;
        Engine::Label* ShipTimer = nullptr;
        Engine::Button* Tasks = nullptr;
        Engine::Button* Map = nullptr;
        Engine::Button* SpeedUp = nullptr;
        Engine::Button* Settings = nullptr;
        // The trash hint's hand, hidden until a hint shows it.
        Engine::Image* IconFingerUI = nullptr;
        // The task bubbles over the bottom bar, one at a time: the login
        // day to claim, the day's quests with their marks, a reached
        // achievement step.
        UI::ViewBubbleDaily* BubbleDaily = nullptr;
        Engine::Label* BubbleDailyText = nullptr;
        UI::ViewBubbleQuest* BubbleQuest = nullptr;
        UI::ViewBubbleAchievement* BubbleAchievement = nullptr;
        Engine::Label* BubbleAchievementText = nullptr;
        // The HUD's window on the root, its widgets handed over; built
        // inactive, the window manager brings it up.
        UI::UIHud* Window = nullptr;
    };

    // Icons and frames come from `atlas`.
    static Widgets Build(Engine::Runtime& runtime, const Engine::SpriteAtlas& atlas);
};

} // namespace Game::Scenes
