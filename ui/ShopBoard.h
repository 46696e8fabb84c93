#pragma once

#include "ui/IShopBoard.h"

namespace Game::Views {
class ViewLevel;
}

namespace Game::UI {

// The shop's view of the real playing field.
class ShopBoard final : public IShopBoard {
public:
    explicit ShopBoard(Views::ViewLevel& level) : mLevel(level) {}

    bool FieldsAvailable() const override;
    bool PlaceBuilding(const Models::ModelBuilding& model) override;
    void GrantBuilding(const Models::ModelBuilding& model) override;
    void ResumeGenerator() override;

private:
    Views::ViewLevel& mLevel;
};

} // namespace Game::UI
