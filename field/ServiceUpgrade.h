#pragma once

#include "field/IUpgradeOffer.h"
#include "platform/ads/AdBlocker.h"

#include <memory>
#include <optional>

namespace Game::Services {
class WorldService;
}

namespace Game::Utils {
class IRandom;
}

namespace Game::Views {

// Whether a box being opened is offered as a better building for a video:
// only when an ad could play now (the time between ads has passed since the
// last one watched), from the configured user level on, and then by chance.
// The building offered is the best the player has obtained in the city, and
// never the city's top one, which only a merge reaches. The box compares it
// with its own building: an offer no better than the box is dropped there.
class ServiceUpgrade final : public IUpgradeOffer {
public:
    // The world lives for the whole run.
    void SetWorldService(const Services::WorldService* world) { mWorld = world; }
    // Its own draws, so an offer never moves the box generator's sequence on.
    void SetRandom(std::shared_ptr<Utils::IRandom> random) { mRandom = std::move(random); }
    // Its own blocker: the one rule of the time between ads.
    void SetAdBlocker(Platform::Advertise::AdBlocker blocker) { mAdBlocker = std::move(blocker); }
    // "rew_house_upgrade_start_level", a shown level (1 for the first),
    // and "rew_house_upgrade_chance" in [0, 1].
    void SetHouseUpgradeStartLevel(int level) { mHouseUpgradeStartLevel = level; }
    void SetHouseUpgradeChance(float chance) { mHouseUpgradeChance = chance; }

    std::optional<Models::ModelBuilding> GetUpgrade() override;

private:
    const Services::WorldService* mWorld = nullptr;
    std::shared_ptr<Utils::IRandom> mRandom;
    Platform::Advertise::AdBlocker mAdBlocker;
    int mHouseUpgradeStartLevel = 3;
    float mHouseUpgradeChance = 0.1f;
};

} // namespace Game::Views
