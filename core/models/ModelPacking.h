#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Game::Models {

// Whether a building stands packed in a box, and which box: the box material is
// loaded by this sprite name.
class ModelPacking {
public:
    // Boxes from the field's generator and for the time away.
    static constexpr std::string_view SpritePackingUsual = "Packing_01";
    // Boxes granted by windows, and golden boxes.
    static constexpr std::string_view SpritePackingShop = "Packing_02";

    ModelPacking() = default;
    explicit ModelPacking(std::optional<std::string> spritePacking)
        : mSpritePacking(std::move(spritePacking)) {}

    static ModelPacking None() { return ModelPacking(); }
    static ModelPacking UsualPacking() { return ModelPacking(std::string(SpritePackingUsual)); }
    static ModelPacking ShopPacking() { return ModelPacking(std::string(SpritePackingShop)); }

    const std::optional<std::string>& SpritePacking() const { return mSpritePacking; }
    // True when there is a sprite name and it is not empty.
    bool IsPacked() const { return mSpritePacking.has_value() && !mSpritePacking->empty(); }

    bool operator==(const ModelPacking&) const = default;

private:
    std::optional<std::string> mSpritePacking;
};

} // namespace Game::Models
