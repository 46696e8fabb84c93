#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {

// Where the game keeps its files on a Linux desktop, after the XDG base
// directory rules: saves in $XDG_DATA_HOME/quayvale (else
// ~/.local/share/quayvale), logs and analytics in $XDG_STATE_HOME/quayvale
// (else ~/.local/state/quayvale), pictures painted once and kept for later
// launches in $XDG_CACHE_HOME/quayvale (else ~/.cache/quayvale). A relative
// value of any of these variables is ignored, as the rules say. --data-dir
// puts everything in one folder, the cache in its "cache" folder.
// Nothing is ever written next to the binary or in the working folder.
class DataFolders {
public:
    // Reads one environment variable; none when it is unset.
    using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

    // `overrideDir` is the --data-dir value (relative to the working folder
    // if relative; empty counts as not given). `lookup` stands in for the
    // process environment in tests.
    static DataFolders FromEnvironment(std::optional<std::string> overrideDir,
                                       const EnvironmentLookup& lookup = SystemEnvironment);
    static std::optional<std::string> SystemEnvironment(const std::string& name);

    // Empty when there is nowhere to put it (no usable HOME and no override);
    // EnsureCreated then says so.
    const std::string& SavePath() const { return mSavePath; }
    const std::string& StatePath() const { return mStatePath; }
    // Nothing in it is needed: a launch that finds it empty or unreadable
    // makes its contents again. Created by whoever writes there first.
    const std::string& CachePath() const { return mCachePath; }
    std::string PreferencesFile() const;
    std::string LogFile() const;
    // The reminders still to be shown, with the ids they were given.
    std::string NotificationScheduleFile() const;

    // Creates both folders, and any missing parents, as 0700. Returns an
    // error text, empty on success.
    std::string EnsureCreated() const;

private:
    std::string mSavePath;
    std::string mStatePath;
    std::string mCachePath;
};

} // namespace Engine
