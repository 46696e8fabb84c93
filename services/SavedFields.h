#pragma once

#include "framework/BigInteger.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Game::Services {

// Reads the members of the world's saved records by name. A missing (or
// null) member leaves the field as it was, so the record's default stands; a
// member of the wrong kind throws, which makes that record unreadable (the
// save store leaves it out of its list, logs it and keeps the entry aside). Numbers are taken
// whatever their size: they are clamped into range here and checked against
// the game's tables by whoever restores them, so a damaged save never
// overflows.
class SavedFields {
public:
    // Any JSON number, clamped into the int range (a fraction is cut off).
    static void Read(const nlohmann::json& object, const char* name, int& field);
    // A JSON string.
    static void Read(const nlohmann::json& object, const char* name, std::string& field);

    // Decimal integer text as a count: empty reads as 0 silently; text that
    // is not a non-negative integer reads as 0 and is logged with `name`.
    static Utils::BigInteger ReadCount(const std::string& text, const char* name);
};

} // namespace Game::Services
