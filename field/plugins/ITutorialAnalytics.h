#pragma once

namespace Game::Plugins::ViewLevel {

// What the board's hints report to analytics.
class ITutorialAnalytics {
public:
    virtual ~ITutorialAnalytics() = default;

    // The player threw a building away for the first time (or a city change
    // cleared the board): the trash hint is learnt.
    virtual void OnTutorialTrashComplete() = 0;
};

} // namespace Game::Plugins::ViewLevel
