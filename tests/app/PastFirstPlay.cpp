// Gives a data folder the save of a player past the first-play tutorial
// (its flag and the merges it made), so a launch over it comes up on the
// board with boxes falling, as the window checks of the board expect.
//
//   past_first_play DATA_DIR
#include "core/MainFields.h"
#include "engine/DataFolders.h"
#include "engine/SqlitePreferenceStore.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: past_first_play DATA_DIR\n");
        return 2;
    }
    const Engine::DataFolders folders = Engine::DataFolders::FromEnvironment(std::string(argv[1]));
    if (const std::string error = folders.EnsureCreated(); !error.empty()) {
        std::fprintf(stderr, "past_first_play: %s\n", error.c_str());
        return 1;
    }
    Engine::SqlitePreferenceStore::Result opened =
        Engine::SqlitePreferenceStore::Open(folders.PreferencesFile());
    if (!opened.Ok()) {
        std::fprintf(stderr, "past_first_play: %s\n", opened.Error.c_str());
        return 1;
    }
    opened.Store->SetInt(Game::MainFields::TutorialPassedField, 1);
    opened.Store->SetInt(Game::MainFields::TutorialFirstMergeDoneField, 1);
    return opened.Store->Flush() ? 0 : 1;
}
