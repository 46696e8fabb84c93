#pragma once

namespace Game::UI {

// The tutorial director's hints the HUD starts; the director implements it.
class IHudTutorial {
public:
    virtual ~IHudTutorial() = default;

    // The shop's walkthrough, once the shop is on screen.
    virtual void RunShopTutorial() = 0;
    // The hand over the speed-up button.
    virtual void RunXSpeedTutorial() = 0;
    // The hint at the first ship back with visitors.
    virtual void RunTutorialNewVisitors() = 0;
};

} // namespace Game::UI
