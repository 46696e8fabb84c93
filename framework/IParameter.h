#pragma once

#include <any>
#include <string>

namespace Game::Utils {

// The untyped face of an observable value, for code that walks many of them
// without knowing their types (the save store).
class IParameter {
public:
    virtual ~IParameter() = default;

    // The current value, copied into an any holding exactly the parameter's type.
    virtual std::any Untyped() const = 0;
    // The current value as text; an absent text or object is "".
    virtual std::string ToString() const = 0;
};

} // namespace Game::Utils
