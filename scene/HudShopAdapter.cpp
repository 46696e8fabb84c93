/*
 * Answers the quick-build button from the shared building shop, treating a null shop as one with
 * nothing to sell.
 */
#include "scene/HudShopAdapter.h"

#include "ui/UIShopService.h"

#include <utility>

namespace Game::Scenes {

HudShopAdapter::HudShopAdapter(std::shared_ptr<UI::UIShopService> shop) : mShop(std::move(shop)) {}

std::optional<Utils::BigInteger> HudShopAdapter::NextCost(int level) const {
    // A missing shop and a level without an entry both end as nullopt.
    const UI::UIShopService::StateInfo* entry = mShop != nullptr ? mShop->Find(level) : nullptr;
    return entry != nullptr ? std::optional<Utils::BigInteger>(entry->Cost()) : std::nullopt;
}

bool HudShopAdapter::CreateBuilding(const Models::ModelBuilding& model) {
    return mShop != nullptr && mShop->CreateBuilding(model);
}

} // namespace Game::Scenes
