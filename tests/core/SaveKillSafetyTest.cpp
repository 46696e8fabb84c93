// A player's phone may kill the game at any moment, also in the middle of a
// save. These tests kill a real process (SIGKILL: no clean-up, no destructors)
// that saves to a real file, then open the file as the next launch would.

#include "SavedValueRows.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Engine::SqlitePreferenceStore;
using Testing::Launch;
using F = Game::MainFields;

std::unique_ptr<SqlitePreferenceStore> OpenFile(const std::string& path) {
    SqlitePreferenceStore::Result opened = SqlitePreferenceStore::Open(path);
    return std::move(opened.Store);
}

// Runs `work` in a child process with a pipe to tell the parent where it is;
// the child never returns into the test.
template <class Work> pid_t Spawn(int& readEnd, Work work) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        work(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    readEnd = fds[0];
    return child;
}

void KillAndReap(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended on its own: " << status;
}

void Signal(int fd) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
}

void WaitForSignal(int fd) {
    char byte = 0;
    EXPECT_EQ(read(fd, &byte, 1), 1) << "the child died before it got there";
    close(fd);
}

// Checks, as the next launch, that the file holds one whole generation.
void ExpectWholeGeneration(const std::string& path, int generation) {
    std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
    ASSERT_NE(store, nullptr) << "the save could not be opened";
    Launch next(*store);
    EXPECT_EQ(next.Loaded.Failed, 0);
    EXPECT_TRUE(next.HoldsGeneration(generation));
}

TEST(SaveKillSafetyTest, AKillInTheMiddleOfASaveLeavesThePreviousSaveWhole) {
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    Testing::SaveGenerationInFile(path, 1);

    int fromChild = -1;
    const pid_t child = Spawn(fromChild, [&path](int toParent) {
        std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
        Launch launch(*store);
        launch.SetGeneration(2);
        // A last key that holds the save up once every other key of it is
        // written into the open transaction, before its commit.
        launch.Storage.Add<int>(
            "HeldUp", [](const int&) {},
            [toParent]() -> int {
                Signal(toParent);
                for (;;) {
                    pause();
                }
            });
        launch.Storage.SaveSettings();
    });
    WaitForSignal(fromChild);
    KillAndReap(child);
    ExpectWholeGeneration(path, 1);
}

TEST(SaveKillSafetyTest, ASaveThatCompletedIsThereAfterAKillRightAfterIt) {
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    Testing::SaveGenerationInFile(path, 1);

    int fromChild = -1;
    const pid_t child = Spawn(fromChild, [&path](int toParent) {
        std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
        Launch launch(*store);
        launch.SetGeneration(2);
        if (launch.Storage.SaveSettings()) {
            Signal(toParent);
        }
        for (;;) {
            pause();
        }
    });
    WaitForSignal(fromChild);
    KillAndReap(child);
    ExpectWholeGeneration(path, 2);
}

// Kills at moments nobody picked, inside SQLite's commit too: whatever the
// moment, the file holds one generation whole, never a mix.
TEST(SaveKillSafetyTest, KillsAtRandomMomentsNeverLeaveAMixedSave) {
    Testing::TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    Testing::SaveGenerationInFile(path, 1);
    std::mt19937 random(20240301);
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fromChild = -1;
        const pid_t child = Spawn(fromChild, [&path](int toParent) {
            std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
            Launch launch(*store);
            Signal(toParent);
            for (int generation = 2;; ++generation) {
                launch.SetGeneration(generation);
                launch.Storage.SaveSettings();
            }
        });
        WaitForSignal(fromChild);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
        KillAndReap(child);

        std::unique_ptr<SqlitePreferenceStore> store = OpenFile(path);
        ASSERT_NE(store, nullptr);
        // Every key's generation is that of "ShipJourneyCount" (3 per generation).
        const int generation = store->GetInt(F::ShipJourneyCountField) / 3;
        store.reset();
        ASSERT_GE(generation, 1);
        ExpectWholeGeneration(path, generation);
    }
}

} // namespace
