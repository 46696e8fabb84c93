#pragma once

#include "field/plugins/IPlugin.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/Binding.h"

#include <memory>

namespace Game::Services {
class ServiceTourist;
}

namespace Game::Plugins::ViewLevel {

// The tourist ship's side of the board. After an absence, the offline-income
// window's total spreads the city's tourists over the unpacked buildings;
// touching such a building (a tap, a drag, a merge, the trash) pays its
// tourists' share of the offline income, floats the pay over it with the
// tourists' sparkle and plays the coin sound. The ship service does the
// sums; this plugin only holds the board.
class TouristPlugin final : public IPlugin {
public:
    // Follows the service's "OfflineEarningsReward" from now on.
    explicit TouristPlugin(std::shared_ptr<Services::ServiceTourist> service);
    ~TouristPlugin() override;
    TouristPlugin(const TouristPlugin&) = delete;
    TouristPlugin& operator=(const TouristPlugin&) = delete;

    // Stored only: a pause stops none of the pay-outs.
    bool IsPaused() const { return mIsPaused; }
    void SetIsPaused(bool isPaused) override { mIsPaused = isPaused; }
    void Initialize(Views::ViewLevel& level) override { mLevel = &level; }
    void OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) override;
    void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) override;
    void OnTrashed(Views::ViewBuilding& building) override;
    void OnClick(Views::ViewBuilding& building) override;

    // Gives every unpacked building its share of the city's tourists; a
    // reward at or below 0, or a board not published yet, changes nothing.
    void OnOfflineEarningsRewardChanged(const Platform::Utils::BigDecimal& reward);
    // Pays the building's tourists, if it has any, and empties it.
    void TryAddRevenue(Views::ViewBuilding& building);

private:
    void ShowPay(Views::ViewBuilding& building, const Utils::BigInteger& pay);

    std::shared_ptr<Services::ServiceTourist> mService;
    Views::ViewLevel* mLevel = nullptr;
    std::shared_ptr<Utils::Binding<Platform::Utils::BigDecimal>> mRewardBinding;
    bool mIsPaused = false;
};

} // namespace Game::Plugins::ViewLevel
