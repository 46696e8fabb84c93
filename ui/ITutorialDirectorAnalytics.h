#pragma once

namespace Game::UI {

// The visitors' tutorial steps the tutorial director reports.
class ITutorialDirectorAnalytics {
public:
    virtual ~ITutorialDirectorAnalytics() = default;

    virtual void OnTutorialTourist3BoatFinger() = 0;
    virtual void OnTutorialTourist5TouristFinger() = 0;
    virtual void OnTutorialTourist7() = 0;
    virtual void OnTutorialTourist8Offline() = 0;
};

} // namespace Game::UI
