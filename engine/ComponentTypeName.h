#pragma once

#include "framework/ShortTypeName.h"

#include <string>

namespace Engine {

// The stable name of a component type ("SpriteRenderer"), without namespaces:
// pools and logs key on it. One string per type, alive for the whole program.
template <class T> const std::string& ComponentTypeName() {
    static const std::string name = Game::Utils::ShortTypeName<T>::Get();
    return name;
}

} // namespace Engine
