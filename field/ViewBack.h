#pragma once

#include "engine/Component.h"

namespace Game::Views {

// Marks the background object in the scene; it has no data or behaviour.
class ViewBack : public Engine::Component {};

} // namespace Game::Views
