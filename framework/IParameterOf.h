#pragma once

#include "framework/IParameter.h"

namespace Game::Utils {

// Marks an observable value of type T, so untyped code can ask
// "is this a parameter of T?" with a dynamic_cast before reading it typed.
template <class T> class IParameterOf : public IParameter {};

} // namespace Game::Utils
