#pragma once

#include "field/plugins/IPlugin.h"
#include "field/plugins/ViewLevelLink.h"
#include "framework/IJob.h"

#include <memory>

namespace Game::Plugins::ViewLevel {

// The merge hint. As a plugin it records the first merge ever (the saved
// "TutorialFirstMergeDone", which lets the board's thaw resume the box
// generator) and counts the merges still to show down to done. As a job,
// which the first-play tutorial runs, it shows the hand between two
// buildings that can merge every Interval seconds, waiting while a building
// is dragged and a full Interval after each drag and each merge; the job
// ends once the countdown is done. Done never clears: a job started after
// that ends at once.
class TutorialPlugin final : public IPlugin,
                             public Utils::Jobs::IJob,
                             public std::enable_shared_from_this<TutorialPlugin> {
public:
    static constexpr int DefaultMergesToShow = 3;
    static constexpr float DefaultInterval = 3.0f;

    explicit TutorialPlugin(float interval = DefaultInterval, int mergesToShow = DefaultMergesToShow);

    // The tutorial's form: the merges to show and the seconds between hands
    // from now on (the hand already counting keeps its time); returns the
    // plugin as the job to run. The plugin must be held by a shared pointer.
    std::shared_ptr<Utils::Jobs::IJob> Initialize(int mergeCount, float interval);

    int MergesToShow() const { return mMergesToShow; }
    float Interval() const { return mInterval; }
    // Seconds to the next hand.
    float CurrentInterval() const { return mCurrentInterval; }
    // Set with done; nothing reads it.
    bool IsPaused() const { return mIsPaused; }

    // ---- IPlugin.
    void SetIsPaused(bool isPaused) override { mIsPaused = isPaused; }
    void Initialize(Views::ViewLevel& level) override;
    void OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) override;
    void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) override;

    // ---- IJob.
    bool IsDone() const override { return mIsDone; }
    void Update(float deltaTime) override;

private:
    ViewLevelLink mLevel;
    float mInterval;
    int mMergesToShow;
    float mCurrentInterval;
    bool mIsDragged = false;
    bool mIsPaused = false;
    bool mIsDone = false;
};

} // namespace Game::Plugins::ViewLevel
