#pragma once

#include "core/models/FieldState.h"

#include <string>
#include <utility>

namespace Game::Models {

// One plot of the field, matched to the plot object of the field scene by Name.
class ModelField {
public:
    ModelField() = default;
    ModelField(std::string name, std::string spriteAvailable, std::string spriteUnavailable,
               std::string spriteLocked, FieldState state)
        : Name(std::move(name)), SpriteAvailable(std::move(spriteAvailable)),
          SpriteUnavailable(std::move(spriteUnavailable)), SpriteLocked(std::move(spriteLocked)),
          State(state) {}

    bool operator==(const ModelField&) const = default;

    std::string Name;
    // Atlas sprites shown in each plot state.
    std::string SpriteAvailable;
    std::string SpriteUnavailable;
    std::string SpriteLocked;
    // Available plots open up to the user level's plot count and show locked
    // beyond it; unavailable plots never open.
    FieldState State = FieldState::Unavailable;
};

} // namespace Game::Models
