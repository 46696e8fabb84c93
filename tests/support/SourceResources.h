#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Testing {

// The shipped text resources, read from the source tree that CTest names in
// QUAYVALE_SOURCE_DIR: "Config/DefaultConfig" is resources/Config/DefaultConfig.json.
class SourceResources {
public:
    // The repository root; empty when the variable is not set.
    static std::string Root();
    // The text, or none when the variable is unset or the file is missing.
    static std::optional<std::string> LoadText(std::string_view path);
};

} // namespace Testing
