#pragma once

#include "engine/ComponentHandle.h"
#include "field/plugins/IPlugin.h"
#include "field/plugins/ViewLevelLink.h"
#include "framework/IJob.h"
#include "framework/Parameter.h"

#include <memory>

namespace Game::Views {
class ViewField;
}

namespace Game::Plugins::ViewLevel {

class ITutorialAnalytics;

// The trash hint. When a placement or an opened box leaves the board full
// with nothing to open, it arms on the plot of the lowest level (the
// board's trash tip; none when a merge is there to make) and from then on
// shows the hand moving that plot's building to the trash, again Interval
// seconds after each hand has ended, even if plots free up meanwhile. The first trash (a city change clears
// the board through the trash too) passes it for good: analytics hears it once and the saved
// "TutorialMoveToTrashPassed" is set.
//
// The pause between hands counts from the end of the hand's own sequence:
// counting on the job runner's "has ever been idle" instead would start a
// new hand every Interval over those still running (or never again while
// other jobs keep the runner busy).
class TutorialTrashPlugin final : public IPlugin {
public:
    static constexpr float DefaultInterval = 1.0f;

    // `passed` is the saved flag (none: kept for this run only); `analytics`
    // may be none.
    TutorialTrashPlugin(std::shared_ptr<Utils::Parameter<bool>> passed,
                        std::shared_ptr<ITutorialAnalytics> analytics, float interval = DefaultInterval);

    bool IsPaused() const { return mIsPaused; }
    bool IsPassed() const { return mPassed->Value(); }
    // The plot the hand starts from; none until armed.
    Views::ViewField* Target() const;

    void SetIsPaused(bool isPaused) override { mIsPaused = isPaused; }
    void Initialize(Views::ViewLevel& level) override { mLevel.Set(level); }
    void OnCreated(Views::ViewBuilding& building) override;
    void OnUnpacked(Views::ViewBuilding& building) override;
    void OnTrashed(Views::ViewBuilding& building) override;
    void OnUpdate(float deltaTime) override;

private:
    void Arm();

    std::shared_ptr<Utils::Parameter<bool>> mPassed;
    std::shared_ptr<ITutorialAnalytics> mAnalytics;
    ViewLevelLink mLevel;
    float mInterval;
    float mCurrentInterval;
    Engine::ComponentHandle<Views::ViewField> mViewField;
    // The last hand's sequence; none before the first.
    std::shared_ptr<Utils::Jobs::IJob> mHint;
    bool mIsPaused = false;
};

} // namespace Game::Plugins::ViewLevel
