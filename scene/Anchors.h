#pragma once

#include "engine/Vector2.h"

namespace Game::Scenes::Anchors {

// The points of a parent a widget is anchored at (and pivots on), as
// fractions of its rectangle from the lower-left corner.
inline constexpr Engine::Vector2 BottomLeft{0.0f, 0.0f};
inline constexpr Engine::Vector2 Bottom{0.5f, 0.0f};
inline constexpr Engine::Vector2 Left{0.0f, 0.5f};
inline constexpr Engine::Vector2 Center{0.5f, 0.5f};
inline constexpr Engine::Vector2 Right{1.0f, 0.5f};
inline constexpr Engine::Vector2 TopLeft{0.0f, 1.0f};
inline constexpr Engine::Vector2 Top{0.5f, 1.0f};
inline constexpr Engine::Vector2 TopRight{1.0f, 1.0f};

} // namespace Game::Scenes::Anchors
