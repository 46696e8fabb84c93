#pragma once

namespace Game::UI {

// The analytics event of the task window.
class ITaskWindowAnalytics {
public:
    virtual ~ITaskWindowAnalytics() = default;

    // The task window opened ("OnAchievementUiOpened"), whichever tab it shows.
    virtual void OnAchievementUiOpened() = 0;
};

} // namespace Game::UI
