#pragma once

namespace Game::Services {
class ModelPlayerStatLevel;
}

namespace Game::UI {

// The analytics events of the level-up window. The analytics integration
// implements it; a window without one sends nothing.
class ILevelUpAnalytics {
public:
    virtual ~ILevelUpAnalytics() = default;

    // level_up, with the sums of the level just left and the new shown level.
    virtual void OnLevelUp(const Services::ModelPlayerStatLevel&, int) {}
    // level_up_x2: the free multiplied reward was taken.
    virtual void OnLevelUpX2() {}
    // tutorial_tourist_1: the second level in New York starts the visitors' tutorial.
    virtual void OnTutorialTourist1() {}
};

} // namespace Game::UI
