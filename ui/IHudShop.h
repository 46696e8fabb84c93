#pragma once

#include "framework/BigInteger.h"

#include <optional>

namespace Game::Models {
class ModelBuilding;
}

namespace Game::UI {

// What the HUD's quick-build button needs of the building shop: the price of
// the next building of a level and the purchase. The shop service implements
// it; the button re-reads it whenever the shop's "ShopState" changes.
class IHudShop {
public:
    virtual ~IHudShop() = default;

    // The price of the next building of this global level; none while the
    // shop has no entry for it (no offer yet, or a level outside the table).
    virtual std::optional<Utils::BigInteger> NextCost(int level) const = 0;
    // Buys one building for coins; false when nothing was bought (and then
    // nothing was charged).
    virtual bool CreateBuilding(const Models::ModelBuilding& model) = 0;
};

} // namespace Game::UI
