/*
 * Checks that a preference store on SQLite keeps what was saved through reopening, failed saves, a
 * killed process and damaged files. The fixture gives each test a path in its own temporary
 * folder, and tests usually write through one store, close it and read through a second, so that
 * values come from disk and not from memory. Some tests go round the store with raw SQLite calls
 * or plain file access, to cause damage or to see what is really in the file. Such a test closes
 * the store before changing the file, and opening the store again is what detects and sorts out
 * the damage.
 */
#include "engine/SqlitePreferenceStore.h"

#include "TempFolder.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <signal.h>
#include <sqlite3.h>
#include <sstream>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Engine::PreferenceTransaction;
using Engine::SqlitePreferenceStore;

constexpr int kKeys = 400;

// Key(0) gives "building.0" and Key(399) the last key of a full save.
std::string Key(int i) {
    return "building." + std::to_string(i);
}

// Reads the whole file without any translation of line ends. A file that can't be opened gives an
// empty string, not an error.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces whatever the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before the caller goes on to open the path.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The mask drops the file type and leaves the permission bits, such as 0600. If stat fails, the
// test is marked failed and the zeroed struct gives 0.
unsigned Mode(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

// 2024-03-05 14:07:09 UTC
std::chrono::system_clock::time_point FixedNow() {
    // Passed to Open so that what it writes about the time can be compared exactly: this instant
    // becomes 20240305-140709 in a file name and 2024-03-05 14:07:09 in a row kept aside.
    return std::chrono::system_clock::from_time_t(1709647629);
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    // Each call also checks that no file was moved aside, so reopening through it shows that the
    // file was accepted as it stood. It uses EXPECT because a fatal assertion can't be used in a
    // function that returns a value.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        SqlitePreferenceStore::Result result = SqlitePreferenceStore::Open(mPath, FixedNow());
        EXPECT_TRUE(result.Ok()) << result.Error;
        EXPECT_TRUE(result.MovedAside.empty()) << result.MovedAside;
        return std::move(result.Store);
    }

    // The save every interrupted save must leave whole: kKeys keys, "old <i>".
    void WritePreviousSave() {
        // The store closes at the end of this function, so callers begin with the save on disk and
        // no open connection. The test that forks relies on that, since an SQLite connection must
        // not be carried into a child process.
        std::unique_ptr<SqlitePreferenceStore> store = Open();
        PreferenceTransaction save = store->BeginTransaction();
        for (int i = 0; i < kKeys; ++i) {
            store->SetString(Key(i), "old " + std::to_string(i));
        }
        store->SetInt("session", 1);
        ASSERT_TRUE(save.Commit());
    }

    // Counts the matching keys and compares once, so a lost save gives one failure with a number
    // instead of one failure for each key.
    void ExpectPreviousSave(const SqlitePreferenceStore& store) {
        int whole = 0;
        for (int i = 0; i < kKeys; ++i) {
            whole += store.GetString(Key(i)) == "old " + std::to_string(i) ? 1 : 0;
        }
        EXPECT_EQ(whole, kKeys);
        EXPECT_EQ(store.GetInt("session"), 1);
        // Only the interrupted save writes this key, so finding it would mean that part of that
        // save got through.
        EXPECT_FALSE(store.HasKey("added"));
    }

    // Overwrites the first half of the keys with values big enough that
    // SQLite has to spill them from its page cache into the journal before
    // the commit.
    static void WriteHalfOfANewSave(SqlitePreferenceStore& store) {
        // Half of the 400 keys at 8000 bytes each makes 1,600,000 bytes written inside the
        // transaction.
        const std::string big(8000, 'n');
        store.SetInt("session", 2);
        store.SetString("added", "new");
        for (int i = 0; i < kKeys / 2; ++i) {
            store.SetString(Key(i), big);
        }
    }

    // Must stay ahead of the path, whose initialiser calls it: members are initialised in the
    // order they are declared.
    Testing::TempFolder mFolder;
    std::string mPath = mFolder.File("preferences.sqlite");
};

TEST_F(SqlitePreferenceStoreTest, ValuesAndOddKeysComeBackVerbatimAfterReopen) {
    // The keys cover quotes, text that reads as SQL, characters outside ASCII, an embedded zero
    // byte and the empty key. The length 10 is given because the constructor without one would
    // stop at the zero byte after "nul".
    const std::string keys[] = {"it's",
                                "a\"b",
                                "x'); DROP TABLE preferences; --",
                                "semi;colon",
                                "ключ 🏠",
                                std::string("nul\0inside", 10),
                                ""};
    // Here too the explicit length carries the text past its embedded zero byte.
    const std::string text = std::string("line\nbreak \0 and ünïcödé ✓", 30);
    {
        std::unique_ptr<SqlitePreferenceStore> store = Open();
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetFloat("tenth", 0.1f);
        store->SetFloat("negative zero", -0.f);
        store->SetFloat("infinity", std::numeric_limits<float>::infinity());
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("whole", 3.f);
        store->SetString("text", text);
        store->SetString("empty", "");
        for (const std::string& key : keys) {
            store->SetString(key, "value of " + key);
        }
        // Written and then removed, to check that a deletion also reaches the file.
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
    }
    std::unique_ptr<SqlitePreferenceStore> store = Open();
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetFloat("tenth"), 0.1f);
    // Negative zero compares equal to zero, so only the sign bit shows that it was kept. The NaN
    // below needs isnan in the same way, as it is unequal even to itself.
    EXPECT_TRUE(std::signbit(store->GetFloat("negative zero")));
    EXPECT_EQ(store->GetFloat("infinity"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    EXPECT_EQ(store->GetFloat("whole"), 3.f);
    // The key exists but holds another kind, so GetInt gives back the caller's default instead of
    // converting 3.0 to 3.
    EXPECT_EQ(store->GetInt("whole", -1), -1) << "a whole float is still a float";
    EXPECT_EQ(store->GetString("text"), text);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_FALSE(store->HasKey("deleted"));
    for (const std::string& key : keys) {
        EXPECT_EQ(store->GetString(key), "value of " + key);
    }
    store.reset();

    // The table holds the keys as they were given, byte for byte.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(mPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM preferences WHERE key = ?1", -1, &select, nullptr),
              SQLITE_OK);
    for (const std::string& key : keys) {
        // The size is passed so that a key with a zero byte is bound whole. SQLITE_STATIC makes
        // SQLite use the caller's bytes without a copy, which works because the array outlives the
        // statement.
        sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(select, 0), 1) << key;
        // A statement that has been stepped must be reset before the next key can be bound to it.
        sqlite3_reset(select);
    }
    // Finalised before the close, because sqlite3_close refuses while a statement is still open.
    sqlite3_finalize(select);
    sqlite3_close(db);
}

TEST_F(SqlitePreferenceStoreTest, ASaveThatThrowsHalfWayLeavesThePreviousSaveOnDisk) {
    WritePreviousSave();
    {
        std::unique_ptr<SqlitePreferenceStore> store = Open();
        // The transaction is local to the lambda, so the exception destroys it uncommitted on its
        // way out. That is the rollback under test, and it is complete before the checks below
        // run.
        auto save = [&] {
            PreferenceTransaction transaction = store->BeginTransaction();
            WriteHalfOfANewSave(*store);
            throw std::runtime_error("out of memory while saving");
        };
        EXPECT_THROW(save(), std::runtime_error);
        // Asks the store that was interrupted, so this covers the values in memory. The reopened
        // store further down covers the disk.
        ExpectPreviousSave(*store);
        // The store is still usable after the rollback.
        store->SetInt("after", 1);
    }
    std::unique_ptr<SqlitePreferenceStore> reopened = Open();
    ExpectPreviousSave(*reopened);
    EXPECT_EQ(reopened->GetInt("after"), 1);
}

TEST_F(SqlitePreferenceStoreTest, AFailedCommitRollsBackOnDiskAndInMemory) {
    WritePreviousSave();
    {
        std::unique_ptr<SqlitePreferenceStore> store = Open();
        Testing::LogCapture log;
        store->SetCommitsFailForTesting(true);
        PreferenceTransaction save = store->BeginTransaction();
        WriteHalfOfANewSave(*store);
        // A failed commit is reported by the return value and a log line, not by an exception.
        EXPECT_FALSE(save.Commit());
        EXPECT_TRUE(log.Contains("[PreferenceStore] Can't commit the save"));
        ExpectPreviousSave(*store);

        store->SetCommitsFailForTesting(false);
        // The failed save is still in scope here, so this also shows that it no longer holds the
        // store's transaction. It is destroyed after the retry has committed and must not undo it.
        PreferenceTransaction retry = store->BeginTransaction();
        store->SetInt("session", 3);
        EXPECT_TRUE(retry.Commit());
    }
    std::unique_ptr<SqlitePreferenceStore> reopened = Open();
    EXPECT_EQ(reopened->GetInt("session"), 3);
    // The retry wrote only the session, so an old value here shows that nothing of the failed save
    // was carried into it.
    EXPECT_EQ(reopened->GetString(Key(0)), "old 0");
    EXPECT_FALSE(reopened->HasKey("added"));
}

TEST_F(SqlitePreferenceStoreTest, AGameKilledHalfWayThroughASaveLeavesThePreviousSave) {
    WritePreviousSave();
    // The child is a separate process so that it can die in the middle of a save. The parent then
    // plays the next launch.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqlitePreferenceStore::Result result = SqlitePreferenceStore::Open(mPath);
        if (!result.Ok()) {
            // Leaves with _exit so that the child runs none of the exit handlers and buffers it
            // copied from the test process.
            _exit(2);
        }
        PreferenceTransaction save = result.Store->BeginTransaction();
        WriteHalfOfANewSave(*result.Store);
        // SIGKILL can't be caught, so no destructor runs and nothing rolls the transaction back.
        // Recovery is left to whoever opens the file next. The exit after it is reached only if
        // the signal did not end the process.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells the intended death from the exit codes 2, a store that did not open, and 3, a kill
    // that had no effect. Without it a child that wrote nothing would let the test pass.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    std::unique_ptr<SqlitePreferenceStore> reopened = Open();
    ExpectPreviousSave(*reopened);
}

// One way to put a file at the path that the store can't use. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct UnreadableFile {
    const char* Name;
    std::function<void(const std::string& path)> Write;
};

// Google Test finds this by its name and uses it to show the parameter. Without it a failure would
// print the raw bytes of the struct.
void PrintTo(const UnreadableFile& file, std::ostream* out) {
    *out << file.Name;
}

const UnreadableFile kUnreadable[] = {
    {"Garbage", [](const std::string& path) { WriteBytes(path, "this is not a database, just text\n"); }},
    {"AnotherProgramsDatabase",
     [](const std::string& path) {
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         // The result is a sound SQLite file, so it can only be turned down for what it contains,
         // not for its format.
         sqlite3_exec(db, "CREATE TABLE scores (player TEXT, points INTEGER)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
    {"DamagedStore",
     [](const std::string& path) {
         {
             // The inner block closes the store before the file is read. SQLite moves its
             // write-ahead log into the main file when the last connection closes, so the bytes
             // below include the rows.
             SqlitePreferenceStore::Result result = SqlitePreferenceStore::Open(path);
             for (int i = 0; i < 200; ++i) {
                 // 200 values of 500 bytes are 100,000 bytes, well over the 8192 that the damage
                 // needs.
                 result.Store->SetString(Key(i), std::string(500, 'x'));
             }
         }
         // Scribble over the pages after the header page.
         std::string bytes = ReadBytes(path);
         ASSERT_GT(bytes.size(), 8192u);
         // The first 4096 bytes stay as they are, so the file still begins as an SQLite database.
         // The cast keeps the low byte of i * 7, which gives the pattern 0, 7, 14 and so on from i
         // = 4096.
         for (std::size_t i = 4096; i < 8192; ++i) {
             bytes[i] = static_cast<char>(i * 7);
         }
         WriteBytes(path, bytes);
     }},
};

// The first base supplies the path and Open, the second supplies GetParam.
class UnreadableStoreTest : public SqlitePreferenceStoreTest,
                            public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableStoreTest, IsMovedAsideWithTheTimeInItsNameAndReplacedByAFreshStore) {
    GetParam().Write(mPath);
    // Read before the store sees the file, so the comparison below shows that moving it aside
    // changed no byte.
    const std::string original = ReadBytes(mPath);
    Testing::LogCapture log;

    SqlitePreferenceStore::Result result = SqlitePreferenceStore::Open(mPath, FixedNow());
    ASSERT_TRUE(result.Ok()) << result.Error;
    const std::string expected = mPath + ".unreadable-20240305-140709";
    EXPECT_EQ(result.MovedAside, expected);
    EXPECT_EQ(ReadBytes(expected), original);
    EXPECT_TRUE(log.Contains("[PreferenceStore]"));
    EXPECT_TRUE(log.Contains("moved aside to " + expected));
    // The first captured line must already be the error. If nothing was logged, at(0) throws and
    // the test fails instead of reading past the end.
    EXPECT_EQ(log.Lines().at(0).Level, Game::Utils::LogLevel::Error);

    EXPECT_FALSE(result.Store->HasKey("coins"));
    result.Store->SetInt("coins", 7);
    result.Store.reset();
    // Open also checks that nothing is moved aside this time, so the replacement is accepted as an
    // ordinary store.
    EXPECT_EQ(Open()->GetInt("coins"), 7);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableStoreTest, ::testing::ValuesIn(kUnreadable),
                         [](const ::testing::TestParamInfo<UnreadableFile>& info) {
                             return info.param.Name;
                         });

// What a tool, a bad disk sector or a hand at the file's table leaves in one
// row: a value of another kind than the row says. Only that key is lost to the
// game, and not even that: the row is kept aside, byte for byte.
TEST_F(SqlitePreferenceStoreTest, ARowThatIsNotOfItsKindIsKeptAsideAndEveryOtherKeyLoads) {
    // One damaged row: Key picks the row, Bind supplies its new value, and Kept and Why are what
    // the store must report about it afterwards.
    struct Damage {
        const char* Name;
        const char* Key;
        std::function<void(sqlite3_stmt* update)> Bind; // binds ?1, the new value
        std::string Kept;                               // the value as kept aside
        const char* Why;
        int Kind = 0; // the kind column to write, 0 to keep the row's own
    };
    // Declared before the cases because they bind its bytes without a copy, so it has to live
    // until the update has been stepped. The same holds for the bytes below, whose length is
    // explicit because they begin with a zero byte.
    const std::string tenMegabytes(10 * 1024 * 1024, '7');
    const std::string bytes("\x00\xff\x10 binary", 10);
    const std::vector<Damage> damages = {
        {"empty text for a number", "session",
         [](sqlite3_stmt* u) { sqlite3_bind_text(u, 1, "", 0, SQLITE_STATIC); }, "",
         "holds text where its kind says a whole number"},
        {"a number too big for its kind", "session",
         [](sqlite3_stmt* u) { sqlite3_bind_int64(u, 1, std::numeric_limits<sqlite3_int64>::max()); },
         "9223372036854775807", "holds 9223372036854775807, beyond the whole numbers its kind holds"},
        {"a fraction for a whole number", "session", [](sqlite3_stmt* u) { sqlite3_bind_double(u, 1, 1.5); },
         "1.5", "holds a number with a fraction where its kind says a whole number"},
        {"bytes for text", "name",
         [&bytes](sqlite3_stmt* u) {
             sqlite3_bind_blob(u, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
         },
         bytes, "holds bytes where its kind says text"},
        {"a number for text", "name", [](sqlite3_stmt* u) { sqlite3_bind_int(u, 1, 12); }, "12",
         "holds a whole number where its kind says text"},
        {"nothing for text", "name", [](sqlite3_stmt* u) { sqlite3_bind_null(u, 1); }, "",
         "holds nothing where its kind says text"},
        {"ten megabytes of text for a number", "session",
         [&tenMegabytes](sqlite3_stmt* u) {
             sqlite3_bind_text(u, 1, tenMegabytes.data(), static_cast<int>(tenMegabytes.size()),
                               SQLITE_STATIC);
         },
         tenMegabytes, "holds text where its kind says a whole number"},
        {"a kind no store writes", "name",
         [](sqlite3_stmt* u) { sqlite3_bind_text(u, 1, "Quayvale", -1, SQLITE_STATIC); }, "Quayvale",
         "is of the kind 42, which no store of this game writes", 42},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        // Each case begins without a file, so rows kept aside by the case before it can't add to
        // the count.
        std::filesystem::remove(mPath);
        {
            std::unique_ptr<SqlitePreferenceStore> store = Open();
            // One key of each kind. The cases damage the first two, and the volume is left alone
            // in all of them to show that other rows still load.
            store->SetInt("session", 3);
            store->SetString("name", "Harbour");
            store->SetFloat("volume", 0.5f);
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(mPath.c_str(), &db), SQLITE_OK);
        sqlite3_stmt* update = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(
                      db, "UPDATE preferences SET value = ?1, kind = coalesce(?3, kind) WHERE key = ?2", -1,
                      &update, nullptr),
                  SQLITE_OK);
        damage.Bind(update);
        sqlite3_bind_text(update, 2, damage.Key, -1, SQLITE_STATIC);
        // An unbound parameter is NULL in SQLite, so when this is skipped the coalesce in the
        // statement falls back to the kind the row already has.
        if (damage.Kind != 0) {
            sqlite3_bind_int(update, 3, damage.Kind);
        }
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        sqlite3_finalize(update);
        sqlite3_close(db);

        // In place before the store opens, because the damaged row is found and logged while
        // loading.
        Testing::LogCapture log;
        std::unique_ptr<SqlitePreferenceStore> store = Open();
        EXPECT_FALSE(store->HasKey(damage.Key));
        // The damaged key gives the default and the other keeps its value. With "session" damaged
        // this expects -1 and the name stays "Harbour"; with "name" damaged it expects 3 and the
        // name gives "-".
        EXPECT_EQ(store->GetInt("session", -1), std::string(damage.Key) == "session" ? -1 : 3);
        EXPECT_EQ(store->GetString("name", "-"), std::string(damage.Key) == "name" ? "-" : "Harbour");
        EXPECT_EQ(store->GetFloat("volume"), 0.5f);
        EXPECT_TRUE(
            log.Contains(std::string("[PreferenceStore] The saved \"") + damage.Key + "\" " + damage.Why));
        const std::vector<SqlitePreferenceStore::AsideValue> kept = store->ValuesKeptAside();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].Key, damage.Key);
        // Compared inside EXPECT_TRUE so that a failure prints the size, not ten megabytes of
        // text.
        EXPECT_TRUE(kept[0].Value == damage.Kept) << "kept " << kept[0].Value.size() << " bytes";
        EXPECT_EQ(kept[0].Reason, damage.Why);
        EXPECT_EQ(kept[0].At, "2024-03-05 14:07:09");

        // Moved, not copied: the next launch reads a clean store, and the
        // damage is still kept, once.
        store->SetInt(damage.Key, 4);
        store.reset();
        Testing::LogCapture again;
        store = Open();
        EXPECT_EQ(store->GetInt(damage.Key), 4);
        EXPECT_FALSE(again.Contains("[PreferenceStore] The saved"));
        // Still one entry: the second opening neither dropped the kept value nor added it again.
        EXPECT_EQ(store->ValuesKeptAside().size(), 1u);
    }
}

// The values the game keeps aside itself (a saved value it could not use)
// stay in the file across launches, whatever later saves write.
TEST_F(SqlitePreferenceStoreTest, ValuesKeptAsideOutliveTheSavesThatWriteOverTheirKeys) {
    {
        std::unique_ptr<SqlitePreferenceStore> store = Open();
        store->SetString("coins", "12abc");
        // Keeps the value the key holds at this moment, so it has to come before the save below
        // that writes "0" over it.
        ASSERT_TRUE(store->KeepAside("coins", "it is not a whole number"));
        PreferenceTransaction save = store->BeginTransaction();
        store->SetString("coins", "0");
        ASSERT_TRUE(save.Commit());
    }
    std::unique_ptr<SqlitePreferenceStore> store = Open();
    EXPECT_EQ(store->GetString("coins"), "0");
    const std::vector<SqlitePreferenceStore::AsideValue> kept = store->ValuesKeptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Value, "12abc");
    EXPECT_EQ(kept[0].Reason, "it is not a whole number");
}

TEST_F(SqlitePreferenceStoreTest, ASecondUnreadableFileInTheSameSecondNeverOverwritesTheFirst) {
    WriteBytes(mPath, "first");
    // The result is a temporary, so the fresh store made here is closed again before the next line
    // writes over its file.
    ASSERT_TRUE(SqlitePreferenceStore::Open(mPath, FixedNow()).Ok());
    WriteBytes(mPath, "second");
    SqlitePreferenceStore::Result result = SqlitePreferenceStore::Open(mPath, FixedNow());
    ASSERT_TRUE(result.Ok());
    // Both openings use the same instant, so the plain name is already taken and the second file
    // gets "-2" added.
    EXPECT_EQ(result.MovedAside, mPath + ".unreadable-20240305-140709-2");
    EXPECT_EQ(ReadBytes(mPath + ".unreadable-20240305-140709"), "first");
    EXPECT_EQ(ReadBytes(result.MovedAside), "second");
}

TEST_F(SqlitePreferenceStoreTest, FilesArePrivateToThePlayer) {
    WriteBytes(mPath, ""); // an empty file is an empty store, not an unreadable one
    // Opens the mode up on purpose, so that the 0600 below can only come from opening the store
    // and not from the umask of the test run.
    chmod(mPath.c_str(), 0644);
    std::unique_ptr<SqlitePreferenceStore> store = Open();
    store->SetInt("coins", 1);
    EXPECT_EQ(Mode(mPath), 0600u);
    // Looked at while the store is still open, since SQLite removes the write-ahead log when the
    // last connection closes.
    ASSERT_TRUE(std::filesystem::exists(mPath + "-wal"));
    EXPECT_EQ(Mode(mPath + "-wal"), 0600u);
}

// A first launch makes its store without waiting for the disk: no rollback
// journal is made (written, synced with its folder, removed) to give the
// new file its mode, and the store is still a synchronised log after,
// holding what is saved as any store does.
TEST_F(SqlitePreferenceStoreTest, ANewStoreIsMadeWithoutARollbackJournal) {
    // Non-blocking, so that once the queued events are used up, read returns -1 and ends the loop
    // below instead of waiting.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // Set up before the store is opened. Watching for creation also catches a file that is removed
    // again at once, which a listing of the folder afterwards would miss.
    ASSERT_GE(inotify_add_watch(watch, mFolder.Path().c_str(), IN_CREATE), 0);
    std::unique_ptr<SqlitePreferenceStore> store = Open();
    store->SetInt("coins", 7);
    store.reset();
    std::vector<std::string> made;
    // Aligned for inotify_event, because the records are read in place through a cast pointer.
    alignas(inotify_event) char events[4096];
    for (ssize_t got = 0; (got = read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            made.emplace_back(event->len > 0 ? event->name : "");
            // Records vary in length: a 16-byte header and then len bytes of padded name. A record
            // with len 32 therefore moves the position on by 48, to the start of the next one.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    EXPECT_EQ(std::count(made.begin(), made.end(), "preferences.sqlite-journal"), 0);
    EXPECT_EQ(std::count(made.begin(), made.end(), "preferences.sqlite-wal"), 1);

    store = Open();
    EXPECT_EQ(store->GetInt("coins"), 7);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(mPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* mode = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
    // The text belongs to the statement, so it has to be compared before the statement is
    // finalised.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(db);
}

TEST_F(SqlitePreferenceStoreTest, AFolderThatIsNotThereIsAnErrorAndNothingIsMoved) {
    Testing::LogCapture log;
    const std::string path = mFolder.File("missing/preferences.sqlite");
    SqlitePreferenceStore::Result result = SqlitePreferenceStore::Open(path);
    EXPECT_FALSE(result.Ok());
    // The message must name the path that could not be opened.
    EXPECT_NE(result.Error.find(path), std::string::npos) << result.Error;
    EXPECT_TRUE(result.MovedAside.empty());
}

TEST_F(SqlitePreferenceStoreTest, FlushCheckpointsTheJournalIntoTheMainFile) {
    std::unique_ptr<SqlitePreferenceStore> store = Open();
    store->SetString("town", "Quayvale");
    EXPECT_TRUE(store->Flush());
    // Flush has to cut the log to nothing, not just copy it: the store is still open, so the file
    // exists and its size can be read.
    EXPECT_EQ(std::filesystem::file_size(mPath + "-wal"), 0u);
    // Another reader that ignores the journal sees the key in the main file.
    EXPECT_NE(ReadBytes(mPath).find("Quayvale"), std::string::npos);
}

} // namespace
