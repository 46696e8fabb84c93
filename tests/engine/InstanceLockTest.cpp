/*
 * Checks that a data folder can be locked by one owner at a time, within a process and across two.
 * Acquire returns the lock in an optional, or an empty one along with an error text. The lock
 * lasts as long as the object that owns it.
 */
#include "engine/InstanceLock.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Engine::InstanceLock;

const std::string kTakenPrefix = "Another copy of the game is already running with the data folder ";

TEST(InstanceLockTest, ASecondAcquireOfTheSameFolderIsRefusedUntilTheFirstEnds) {
    Testing::TempFolder folder;
    std::string error;
    std::optional<InstanceLock> first = InstanceLock::Acquire(folder.Path(), error);
    ASSERT_TRUE(first) << error;

    struct stat info {};
    ASSERT_EQ(stat(first->Path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // flock belongs to the open file description, so this process is refused too.
    EXPECT_FALSE(InstanceLock::Acquire(folder.Path(), error));
    EXPECT_EQ(error, kTakenPrefix + folder.Path());

    // Moving the lock keeps it held; only the last owner releases it.
    std::optional<InstanceLock> moved = std::move(first);
    // A moved-from optional still holds a value, so this destroys the emptied InstanceLock, which
    // must not release what it handed over.
    first.reset();
    EXPECT_FALSE(InstanceLock::Acquire(folder.Path(), error));

    moved.reset();
    EXPECT_TRUE(InstanceLock::Acquire(folder.Path(), error)) << error;
}

TEST(InstanceLockTest, AnotherProcessIsRefusedWhileTheLockIsHeld) {
    Testing::TempFolder folder;
    std::string error;
    std::optional<InstanceLock> held = InstanceLock::Acquire(folder.Path(), error);
    ASSERT_TRUE(held) << error;

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string childError;
        const bool acquired = InstanceLock::Acquire(folder.Path(), childError).has_value();
        // Exit code 0 is the expected refusal. _exit skips destructors and exit handlers, so the
        // child neither deletes the parent's temporary folder nor finishes the test run a second
        // time.
        _exit(acquired ? 1 : childError.rfind(kTakenPrefix, 0) == 0 ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the child got the lock; 2: it failed with another message";
}

TEST(InstanceLockTest, AFolderThatIsNotThereIsReportedWithThePath) {
    Testing::TempFolder folder;
    std::string error;
    // Acquire does not create the folder; it has to exist beforehand.
    EXPECT_FALSE(InstanceLock::Acquire(folder.File("missing"), error));
    EXPECT_NE(error.find(folder.File("missing")), std::string::npos) << error;
}

} // namespace
