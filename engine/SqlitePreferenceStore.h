#pragma once

#include "engine/CachedPreferenceStore.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The player's preference store, in one SQLite file: a table of (key, kind,
// value), WAL journal, one IMMEDIATE transaction per save. Every value is read
// into memory at open; reads never touch the disk. Keys and values only ever
// travel as bound parameters.
//
// A file that exists but is not a store this game can read (not a database,
// corrupt, another schema) is moved aside to "<name>.unreadable-YYYYMMDD-HHMMSS"
// and reported, and a fresh store takes its place: the game goes on with
// defaults and the player's old file is never overwritten. A single row whose
// value is not of its kind is that key's damage alone: the row moves to the
// table of values kept aside ("damaged_values", in the same file), the key
// starts from its default, and every other key loads.
class SqlitePreferenceStore final : public CachedPreferenceStore {
public:
    struct Result {
        std::unique_ptr<SqlitePreferenceStore> Store; // none when the store could not be opened
        std::string Error;                            // why, when there is no store
        std::string MovedAside;                       // where an unreadable file went, if one did
        bool Ok() const { return Store != nullptr; }
    };

    // `now` names a moved-aside file; it is formatted in UTC.
    static Result Open(const std::string& path,
                       std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    ~SqlitePreferenceStore() override;

    // Checkpoints the journal into the main file, synced to disk.
    bool Flush() override;
    std::vector<AsideValue> ValuesKeptAside() const override;
    const std::string& Path() const { return mPath; }

    // From now on every commit fails the way a full disk would make it fail,
    // so tests can check that a failed save leaves the previous one whole.
    void SetCommitsFailForTesting(bool fail);

protected:
    bool WriteKey(const std::string& key, const Value& value) override;
    bool EraseKey(const std::string& key) override;
    bool BeginWrites() override;
    bool CommitWrites() override;
    void RollbackWrites() override;
    bool WriteAside(const std::string& key, const Value& value, const std::string& reason,
                    const std::string& at) override;

private:
    struct Database;
    SqlitePreferenceStore(std::string path, std::unique_ptr<Database> database);

    std::string mPath;
    std::unique_ptr<Database> mDatabase;
    bool mCommitsFail = false;
};

} // namespace Engine
