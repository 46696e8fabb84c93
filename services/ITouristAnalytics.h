#pragma once

namespace Game::Services {

// The analytics event of the ship's offline tourists.
class ITouristAnalytics {
public:
    virtual ~ITouristAnalytics() = default;

    // "tutorial_tourist_9_icon_clicked": the player first touched a building
    // with tourists on it; sent once per game.
    virtual void OnTutorialTourist9IconClicked() = 0;
};

} // namespace Game::Services
