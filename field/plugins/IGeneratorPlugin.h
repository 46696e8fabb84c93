#pragma once

#include "field/plugins/IPlugin.h"

namespace Game::Plugins {

// Marks the box generator among the plugins: the board's freeze pauses every
// plugin of this type (ContainerPlugin::PausePlugin), and the tutorial
// director and the shop resume it the same way.
class IGeneratorPlugin : public IPlugin {};

} // namespace Game::Plugins
