/*
 * Reads a JSON resource as raw text from the source tree named by an environment variable, which
 * is looked up again on each call.
 */
#include "support/SourceResources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Testing {

std::string SourceResources::Root() {
    const char* root = std::getenv("QUAYVALE_SOURCE_DIR");
    return root ? std::string(root) : std::string();
}

std::optional<std::string> SourceResources::LoadText(std::string_view path) {
    const std::string root = Root();
    if (root.empty()) {
        return std::nullopt;
    }
    // Binary mode keeps the file's bytes as they are, line endings included.
    std::ifstream file(root + "/resources/" + std::string(path) + ".json", std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace Testing
