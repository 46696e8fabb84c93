#pragma once

namespace Game::UI {

// The tutorials the new-building window starts: the first boat once the
// player has the third building of New York, and the bigger boats at its ninth.
class IBuildingTutorial {
public:
    virtual ~IBuildingTutorial() = default;

    virtual void RunTutorialFirstBoat() = 0;
    virtual void RunTutorialNewBoatAvailable() = 0;
};

} // namespace Game::UI
