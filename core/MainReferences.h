#pragma once

#include "framework/Task.h"

#include <functional>

namespace Engine {
class Clock;
class DeviceInfo;
class GameObject;
class IPreferenceStore;
} // namespace Engine

namespace Game {

// What the scene hands the composition root before it starts: the objects it
// was built with and the platform start-up it waits for. The field, drag and
// drop, the sprite atlas and the windows join this list as they are built.
struct MainReferences {
    // Frame rate and the "inside the editor" switch.
    Engine::DeviceInfo* Device = nullptr;
    // The local now: "SaveTime" at creation and at every save. Required.
    const Engine::Clock* Clock = nullptr;
    // Where the player's game is saved. Required; it must outlive Main.
    Engine::IPreferenceStore* Preferences = nullptr;
    // The loading window; shown before anything else runs.
    Engine::GameObject* UILoad = nullptr;
    // The analytics start-up that fetches and applies the remote configuration.
    // Start-up waits for it; its result is not used. None: nothing to wait for.
    std::function<Utils::Task<bool>()> InitializeAnalytics;
};

} // namespace Game
