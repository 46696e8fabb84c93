#pragma once

#include "field/plugins/IGeneratorPlugin.h"
#include "field/plugins/ViewLevelLink.h"

namespace Game::Utils {
class IRandom;
}

namespace Game::Plugins::ViewLevel {

// The board's clock for new boxes and the only consumer of its build queue.
// Every frame, unless paused, it places one queued build on a free plot;
// in a frame that places nothing it counts down the gap, and when the gap
// ends with a free plot and an empty queue it drops an ordinary box of a
// level drawn from the generator row of the city's progress. A new gap is
// drawn whenever one ends, box or not: a gap that ends on a full board is
// not made up later.
//
// With no row for the city's progress (the tables are expected to have one
// for every level a city reaches) it logs once, waits DefaultGap between
// tries and drops nothing, so the rest of the board (coin payouts above
// all) goes on.
class GeneratorPlugin final : public IGeneratorPlugin {
public:
    static constexpr float DefaultGap = 10.0f;

    // `random` draws the gaps and the box levels; it must outlive the plugin.
    explicit GeneratorPlugin(Utils::IRandom& random);

    bool IsPaused() const { return mIsPaused; }
    // Seconds left in the current gap.
    float CurrentTime() const { return mCurrentTime; }

    void SetIsPaused(bool isPaused) override { mIsPaused = isPaused; }
    void Initialize(Views::ViewLevel& level) override;
    void OnUpdate(float deltaTime) override;

private:
    void DrawGap(const Views::ViewLevel& level);
    void GenerateBox(Views::ViewLevel& level);
    // Logs the first miss of a run of misses; a row found again rearms it.
    void ReportMissingRow(const Views::ViewLevel& level);

    Utils::IRandom& mRandom;
    ViewLevelLink mLevel;
    float mCurrentTime = 0.0f;
    bool mIsPaused = false;
    bool mMissingRowReported = false;
};

} // namespace Game::Plugins::ViewLevel
