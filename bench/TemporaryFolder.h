#pragma once

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace Bench {

// A fresh folder under the system's temporary one, named from `prefix`,
// removed with its contents; an empty Path() when none could be made.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) {
            mPath = pattern;
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        if (!mPath.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(mPath, ignored);
        }
    }
    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

} // namespace Bench
