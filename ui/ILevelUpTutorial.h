#pragma once

namespace Game::UI {

// The tutorial the level-up window starts at the second level in New York:
// the secretary introduces the visitors.
class ILevelUpTutorial {
public:
    virtual ~ILevelUpTutorial() = default;

    virtual void RunTutorialLevel2() = 0;
};

} // namespace Game::UI
