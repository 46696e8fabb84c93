#pragma once

#include "ui/IHudShop.h"

#include <memory>

namespace Game::UI {
class UIShopService;
}

namespace Game::Scenes {

// What the HUD's quick-build button sees of the building shop: the price of
// a level's next building from the shop's entries, and the purchase itself.
// Shares the shop service, which lives for the whole run.
class HudShopAdapter final : public UI::IHudShop {
public:
    explicit HudShopAdapter(std::shared_ptr<UI::UIShopService> shop);

    std::optional<Utils::BigInteger> NextCost(int level) const override;
    bool CreateBuilding(const Models::ModelBuilding& model) override;

private:
    std::shared_ptr<UI::UIShopService> mShop;
};

} // namespace Game::Scenes
