/*
 * Settles the save, state and cache folders as text first and creates them later. FromEnvironment
 * picks the paths from the override or the variables, the file getters append names to them, and
 * EnsureCreated makes the save and state folders. An empty path means no place was found; it stays
 * empty through the getters until EnsureCreated turns it into an error text.
 */
#include "engine/DataFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace Engine {

namespace {

constexpr const char* kAppFolder = "quayvale";

// Normal form without a trailing separator, so file names join cleanly.
std::string Clean(const std::filesystem::path& path) {
    std::filesystem::path normal = path.lexically_normal();
    // "/a/b/" has an empty last part after normalizing, so its parent "/a/b" is taken; "/" has no
    // relative part and stays as it is.
    if (!normal.has_filename() && normal.has_relative_path()) {
        normal = normal.parent_path();
    }
    return normal.string();
}

bool IsAbsolute(const std::optional<std::string>& value) {
    return value && !value->empty() && (*value)[0] == '/';
}

// $variable/quayvale if the variable holds an absolute path, else
// $HOME/fallback/quayvale, else nothing.
std::string Resolve(const DataFolders::EnvironmentLookup& lookup, const char* variable, const char* fallback,
                    const std::optional<std::string>& home) {
    // A relative or empty value fails the test and falls through to the home folder, just like an
    // unset one.
    if (const std::optional<std::string> value = lookup(variable); IsAbsolute(value)) {
        return Clean(std::filesystem::path(*value) / kAppFolder);
    }
    if (IsAbsolute(home)) {
        return Clean(std::filesystem::path(*home) / fallback / kAppFolder);
    }
    return {};
}

// mkdir -p with every folder it makes private to the player; folders that
// already exist keep their mode.
std::string CreateFolder(const std::string& folder) {
    if (folder.empty()) {
        return "No data folder: HOME is not set to an absolute path; use --data-dir";
    }
    std::filesystem::path partial;
    for (const std::filesystem::path& part : std::filesystem::path(folder)) {
        // For "/home/x" this grows from "/" to "/home" to "/home/x", so each parent exists before
        // its child is tried.
        partial /= part;
        if (part == "/" || part.empty()) {
            continue;
        }
        // Creating first and looking at the error afterwards leaves no gap between a check and the
        // call: a folder made meanwhile by another process just gives EEXIST.
        if (::mkdir(partial.c_str(), 0700) == 0) {
            ::chmod(partial.c_str(), 0700); // in case the umask took bits away
            continue;
        }
        // Kept at once, since the stat call below can overwrite errno.
        const int error = errno;
        struct stat info {};
        // stat follows symbolic links, so a link to a folder is accepted as a folder.
        if (error == EEXIST && ::stat(partial.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            continue;
        }
        return "Can't create the data folder " + partial.string() + ": " +
               (error == EEXIST ? std::string("a file is in the way") : std::string(std::strerror(error)));
    }
    return {};
}

} // namespace

DataFolders DataFolders::FromEnvironment(std::optional<std::string> overrideDir,
                                         const EnvironmentLookup& lookup) {
    DataFolders folders;
    if (overrideDir && !overrideDir->empty()) {
        // Made absolute here, so a later change of working folder doesn't move the files.
        const std::string dir = Clean(std::filesystem::absolute(*overrideDir));
        folders.mSavePath = dir;
        folders.mStatePath = dir;
        folders.mCachePath = Clean(std::filesystem::path(dir) / "cache");
        return folders;
    }
    const std::optional<std::string> home = lookup("HOME");
    folders.mSavePath = Resolve(lookup, "XDG_DATA_HOME", ".local/share", home);
    folders.mStatePath = Resolve(lookup, "XDG_STATE_HOME", ".local/state", home);
    folders.mCachePath = Resolve(lookup, "XDG_CACHE_HOME", ".cache", home);
    return folders;
}

std::optional<std::string> DataFolders::SystemEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::string DataFolders::PreferencesFile() const {
    // Joining a name onto an empty path would give a relative file in the working folder.
    return mSavePath.empty() ? std::string()
                             : (std::filesystem::path(mSavePath) / "preferences.sqlite").string();
}

std::string DataFolders::LogFile() const {
    return mStatePath.empty() ? std::string() : (std::filesystem::path(mStatePath) / "quayvale.log").string();
}

std::string DataFolders::NotificationScheduleFile() const {
    return mSavePath.empty() ? std::string()
                             : (std::filesystem::path(mSavePath) / "notifications.json").string();
}

std::string DataFolders::EnsureCreated() const {
    std::string error = CreateFolder(mSavePath);
    // An override makes both paths equal, so one pass is enough; a first error is kept and skips
    // the second folder.
    if (error.empty() && mStatePath != mSavePath) {
        error = CreateFolder(mStatePath);
    }
    return error;
}

} // namespace Engine
