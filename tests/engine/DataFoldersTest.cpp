/*
 * Checks where saves, state and cache go for a given environment, and how those folders are made
 * on disk. The environment reaches FromEnvironment as a lookup function, so the real variables of
 * the process are neither read nor changed by these cases. A table covers the choice of paths,
 * which needs no folders to exist. The later tests call EnsureCreated inside a temporary folder,
 * where an empty string means success and other text is the error.
 */
#include "engine/DataFolders.h"

#include "TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

namespace {

using Engine::DataFolders;

// One row of the table: the variables and the data folder option go in, the three paths are
// expected out. DataDir tells an option that was not given (nullopt) from one given as empty text,
// though both must lead to the same folders. Three empty paths mean that no folder could be
// chosen.
struct EnvironmentCase {
    const char* Name;
    std::map<std::string, std::string> Environment;
    std::optional<std::string> DataDir;
    std::string Save;
    std::string State;
    std::string Cache;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in
// failures; it has to stay in the namespace of EnvironmentCase.
void PrintTo(const EnvironmentCase& c, std::ostream* out) {
    *out << c.Name;
}

// A trailing slash must not double up: "/state/" gives "/state/quayvale". With a data folder
// given, saves and state share it and the cache becomes its subfolder, without the game's name
// appended.
const EnvironmentCase kCases[] = {
    {"XdgVariables",
     {{"HOME", "/home/ann"},
      {"XDG_DATA_HOME", "/data"},
      {"XDG_STATE_HOME", "/state/"},
      {"XDG_CACHE_HOME", "/cache"}},
     std::nullopt,
     "/data/quayvale",
     "/state/quayvale",
     "/cache/quayvale"},
    {"HomeFallbacks",
     {{"HOME", "/home/ann"}},
     std::nullopt,
     "/home/ann/.local/share/quayvale",
     "/home/ann/.local/state/quayvale",
     "/home/ann/.cache/quayvale"},
    {"RelativeAndEmptyVariablesAreIgnored",
     {{"HOME", "/home/ann"},
      {"XDG_DATA_HOME", "relative/data"},
      {"XDG_STATE_HOME", ""},
      {"XDG_CACHE_HOME", "c"}},
     std::nullopt,
     "/home/ann/.local/share/quayvale",
     "/home/ann/.local/state/quayvale",
     "/home/ann/.cache/quayvale"},
    {"DataDirOverridesBoth",
     {{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/data"}, {"XDG_CACHE_HOME", "/cache"}},
     "/srv/game/",
     "/srv/game",
     "/srv/game",
     "/srv/game/cache"},
    {"EmptyDataDirCountsAsNotGiven",
     {{"HOME", "/home/ann"}},
     "",
     "/home/ann/.local/share/quayvale",
     "/home/ann/.local/state/quayvale",
     "/home/ann/.cache/quayvale"},
    {"NoUsableHome", {{"HOME", "home/ann"}}, std::nullopt, "", "", ""},
};

class DataFoldersEnvironment : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(DataFoldersEnvironment, PicksTheFoldersTheXdgRulesName) {
    const EnvironmentCase& c = GetParam();
    const DataFolders folders =
        DataFolders::FromEnvironment(c.DataDir, [&](const std::string& name) -> std::optional<std::string> {
            const auto it = c.Environment.find(name);
            // Keeps a variable that is set but empty apart from one that is unset, so the row with
            // an empty XDG_STATE_HOME really exercises the empty case.
            return it != c.Environment.end() ? std::optional<std::string>(it->second) : std::nullopt;
        });
    EXPECT_EQ(folders.SavePath(), c.Save);
    EXPECT_EQ(folders.StatePath(), c.State);
    EXPECT_EQ(folders.CachePath(), c.Cache);
    if (!c.Save.empty()) {
        EXPECT_EQ(folders.PreferencesFile(), c.Save + "/preferences.sqlite");
        EXPECT_EQ(folders.LogFile(), c.State + "/quayvale.log");
    } else {
        // With no folder to use, creation must fail with a message that points the player to the
        // option.
        EXPECT_NE(folders.EnsureCreated().find("--data-dir"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DataFoldersEnvironment, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EnvironmentCase>& info) {
                             // Becomes part of the test's name, so each Name must be unique and
                             // made of letters, digits and underscores only; a space would be
                             // rejected.
                             return info.param.Name;
                         });

// The returned lookup owns a copy of the map, so it stays valid after the temporary passed in by
// the caller is gone.
DataFolders::EnvironmentLookup Only(std::map<std::string, std::string> environment) {
    return [environment](const std::string& name) -> std::optional<std::string> {
        const auto it = environment.find(name);
        return it != environment.end() ? std::optional<std::string>(it->second) : std::nullopt;
    };
}

unsigned Mode(const std::filesystem::path& path) {
    // Zeroed first, so a failed stat records a test failure and yields mode 0 instead of an
    // indeterminate value.
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

TEST(DataFoldersTest, ARelativeDataDirIsTakenFromTheWorkingFolder) {
    const DataFolders folders = DataFolders::FromEnvironment("saves/../game", Only({}));
    // The path comes out absolute and with ".." resolved by text alone: nothing here creates
    // "saves".
    EXPECT_EQ(folders.SavePath(), (std::filesystem::current_path() / "game").string());
}

TEST(DataFoldersTest, EnsureCreatedMakesPrivateFoldersWithTheirParents) {
    Testing::TempFolder home;
    const DataFolders folders = DataFolders::FromEnvironment(std::nullopt, Only({{"HOME", home.Path()}}));
    ASSERT_EQ(folders.EnsureCreated(), "");
    for (const std::filesystem::path folder :
         {home.File(".local"), home.File(".local/share"), home.File(".local/share/quayvale"),
          home.File(".local/state/quayvale")}) {
        // Parents count as well: under a common umask of 022, plainly created ones would end up as
        // 0755 and fail here.
        EXPECT_EQ(Mode(folder), 0700u) << folder;
    }
    // Already there is fine, and a folder the player made keeps its mode.
    chmod(folders.SavePath().c_str(), 0750);
    EXPECT_EQ(folders.EnsureCreated(), "");
    EXPECT_EQ(Mode(folders.SavePath()), 0750u);
}

TEST(DataFoldersTest, AFileInTheWayIsAnErrorNamingIt) {
    Testing::TempFolder root;
    std::ofstream(root.File("taken")) << "x";
    // A folder cannot be made below a regular file, so creating "inner" has to fail.
    const DataFolders folders = DataFolders::FromEnvironment(root.File("taken/inner"), Only({}));
    const std::string error = folders.EnsureCreated();
    EXPECT_NE(error.find(root.File("taken")), std::string::npos) << error;
}

} // namespace
