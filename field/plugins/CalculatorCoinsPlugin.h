#pragma once

#include "engine/ComponentHandle.h"
#include "field/plugins/IPlugin.h"
#include "field/plugins/ViewLevelLink.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Game::Views {
class ViewBuilding;
}

namespace Game::Plugins::ViewLevel {

// Turns the board into coins. It keeps "UserRevenueCoinsSec", the coins per
// second the HUD shows, as the exact sum of ProfitPerSec over the opened
// buildings, and runs one payout cycle per building: every Timer seconds an
// opened building pays floor(ProfitPerSec x Timer) into "UserRevenueCoins",
// shown as a floating "+amount" over it with the sound "CoinsReceived".
// While the speed-up timer counts, cycles run twice as fast and each payout
// is multiplied by "TimeCoef" / 2 (in whole hundredths, as money multiplies),
// so income is "TimeCoef" times the plain one. A payout drops the overshoot:
// the next cycle starts from a full Timer.
//
// Each cycle remembers the rate it added to the sum, and takes exactly that
// back when its building goes, so the sum stays the re-sum of the opened
// buildings through any order of events (a box trashed unopened took
// nothing, and gives nothing back). A box's cycle is rebuilt when it opens:
// after an accepted upgrade offer the box is another building, and it pays
// what the HUD shows for it.
class CalculatorCoinsPlugin final : public IPlugin {
public:
    bool IsPaused() const { return mIsPaused; }
    // The number of payout cycles held (one per building placed since the
    // last Initialize and still on the board).
    std::size_t CycleCount() const { return mInfos.size(); }

    void SetIsPaused(bool isPaused) override { mIsPaused = isPaused; }
    void Initialize(Views::ViewLevel& level) override;
    void OnCreated(Views::ViewBuilding& building) override;
    void OnUnpacked(Views::ViewBuilding& building) override;
    void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) override;
    void OnTrashed(Views::ViewBuilding& building) override;
    void OnDisposed(Views::ViewBuilding& building) override;
    void OnUpdate(float deltaTime) override;

private:
    // One payout cycle (spelled as the game spells it).
    struct BuidingInfo {
        Engine::ComponentHandle<Views::ViewBuilding> mBuilding;
        // Coins paid per cycle.
        Utils::BigInteger mCurrentRevenue;
        // Seconds left in the current cycle.
        float mCurrentTime = 0.0f;
        // What this building added to the coins per second; none while it
        // is an unopened box.
        std::optional<Platform::Utils::BigDecimal> mCountedRate;
    };

    // A fresh cycle from the building's model as it is now, replacing any
    // it had; an opened building's rate joins the sum.
    void StartCycle(Views::ViewBuilding& building);
    // Removes the building's cycle and takes back the rate it added.
    void RemoveCycle(const Views::ViewBuilding& building);
    std::ptrdiff_t IndexOf(Engine::ComponentHandle<Views::ViewBuilding> building) const;
    void AddToRate(const Platform::Utils::BigDecimal& delta) const;
    void Pay(Views::ViewLevel& level, Views::ViewBuilding& building, Utils::BigInteger amount,
             bool isX) const;

    ViewLevelLink mLevel;
    // In placement order, which is the payout order within a frame.
    std::vector<BuidingInfo> mInfos;
    // The buildings whose cycles a frame steps, taken before the first
    // payout: a payout's listeners may change the board under the loop.
    std::vector<Engine::ComponentHandle<Views::ViewBuilding>> mStepping;
    bool mIsPaused = false;
};

} // namespace Game::Plugins::ViewLevel
