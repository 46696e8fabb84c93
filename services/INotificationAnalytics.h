#pragma once

#include <string_view>

namespace Game::Services {

// The analytics event of the reminder plan.
class INotificationAnalytics {
public:
    virtual ~INotificationAnalytics() = default;

    // "push_scheduled": a reminder was scheduled; its alias name.
    virtual void OnPushScheduled(std::string_view alias) = 0;
    // "push_opened": the player opened the game from the reminder with this alias name.
    virtual void OnPushOpened(std::string_view alias) = 0;
};

} // namespace Game::Services
