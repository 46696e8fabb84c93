#include "engine/SqlitePreferenceStore.h"

#include "framework/Log.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Engine {

namespace {

using Game::Utils::Log;

// Marks a SQLite file as ours, so another program's database is not mistaken
// for an empty store. "QVPS".
constexpr int kApplicationId = 0x51565053;
constexpr int kSchemaVersion = 1;
// Long enough to wait out a backup tool reading the file; we never share it with
// another copy of the game (the instance lock sees to that).
constexpr int kBusyTimeoutMs = 5000;

// The values the game could not read, with why and when (UTC), oldest
// first: nothing the game reads, and nothing a save writes over.
constexpr const char* kAsideTable = "CREATE TABLE IF NOT EXISTS damaged_values ("
                                    "key TEXT NOT NULL, kind INTEGER, value, reason TEXT NOT NULL,"
                                    " kept_at TEXT NOT NULL)";

// The kind column, as written to disk: these numbers are the file format.
enum Kind : int { KindInt = 1, KindFloat = 2, KindString = 3 };

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

enum class Failure { None, Unreadable, Error };

struct Attempt {
    Failure Outcome = Failure::None;
    std::string Reason;
    int Code = SQLITE_OK;
};

// Corrupt pages and files that are not databases at all mean the file is not
// ours to read; anything else (permissions, I/O, a lock held elsewhere) may pass,
// so the file is left where it is.
Failure Classify(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Failure::Unreadable : Failure::Error;
}

Attempt FromSqlite(sqlite3* db, int code) {
    return {Classify(code), sqlite3_errmsg(db), code};
}

Attempt Unreadable(std::string reason) {
    return {Failure::Unreadable, std::move(reason), SQLITE_OK};
}

Attempt Exec(sqlite3* db, const char* sql) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return code == SQLITE_OK ? Attempt{} : FromSqlite(db, code);
}

Attempt Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    return code == SQLITE_OK ? Attempt{} : FromSqlite(db, code);
}

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return bytes != nullptr
               ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
               : std::string();
}

// Runs a statement that yields one value (a pragma, a count), read from its row by `read`.
template <typename Read> Attempt QueryOne(sqlite3* db, const char* sql, Read read) {
    Statement statement;
    if (Attempt a = Prepare(db, sql, statement); a.Outcome != Failure::None) {
        return a;
    }
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW) {
        return FromSqlite(db, code == SQLITE_DONE ? SQLITE_ERROR : code);
    }
    read(statement.get());
    return {};
}

Attempt QueryInt(sqlite3* db, const char* sql, int& out) {
    return QueryOne(db, sql, [&out](sqlite3_stmt* row) { out = sqlite3_column_int(row, 0); });
}

Attempt QueryText(sqlite3* db, const char* sql, std::string& out) {
    return QueryOne(db, sql, [&out](sqlite3_stmt* row) { out = Text(row, 0); });
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The kind at `index` and the value itself at `index + 1`.
void BindValue(sqlite3_stmt* statement, int index, const CachedPreferenceStore::Value& value) {
    if (const int* n = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, index, KindInt);
        sqlite3_bind_int64(statement, index + 1, *n);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, index, KindFloat);
        sqlite3_bind_double(statement, index + 1, static_cast<double>(*f));
    } else {
        sqlite3_bind_int(statement, index, KindString);
        BindText(statement, index + 1, std::get<std::string>(value));
    }
}

const char* TypeName(int type) {
    switch (type) {
    case SQLITE_INTEGER:
        return "a whole number";
    case SQLITE_FLOAT:
        return "a number with a fraction";
    case SQLITE_TEXT:
        return "text";
    case SQLITE_BLOB:
        return "bytes";
    default:
        return "nothing";
    }
}

const char* KindName(int kind) {
    return kind == KindInt ? "a whole number" : kind == KindFloat ? "a number" : "text";
}

std::string SystemError(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

// SQLite gives its journal and WAL files the mode of the main file, so making
// the main file 0600 before SQLite opens it covers all three.
std::string CreatePrivate(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return SystemError("Can't open", path, errno);
    }
    fchmod(fd, 0600);
    ::close(fd);
    return {};
}

// The companion files SQLite keeps next to the main one. They move with it:
// a stale WAL left behind would be replayed into the fresh store.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool AnyExists(const std::string& base) {
    std::error_code ignored;
    if (std::filesystem::exists(base, ignored)) {
        return true;
    }
    for (const char* suffix : kCompanions) {
        if (std::filesystem::exists(base + suffix, ignored)) {
            return true;
        }
    }
    return false;
}

// Moves the file and its companions to a name no file has yet, stamped with
// `stamp`; returns the new name, or an empty one with `error` set.
std::string MoveAside(const std::string& path, const std::string& stamp, std::string& error) {
    const std::string stem = path + ".unreadable-" + stamp;
    std::string aside = stem;
    for (int n = 2; AnyExists(aside); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        error = SystemError("Can't move aside", path, errno);
        return {};
    }
    for (const char* suffix : kCompanions) {
        const std::string from = path + suffix;
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored) &&
            std::rename(from.c_str(), (aside + suffix).c_str()) != 0) {
            error = SystemError("Can't move aside", from, errno);
            return {};
        }
    }
    return aside;
}

} // namespace

struct SqlitePreferenceStore::Database {
    Connection Db;
    Statement Upsert;
    Statement Erase;
    Statement Begin;
    Statement Commit;
    Statement Rollback;
    Statement Aside;
    std::vector<std::pair<std::string, Value>> Loaded;

    struct Damaged {
        std::string Key;
        std::string Why;
    };

    // Opens the file as our store, creating the schema in an empty file, and
    // reads every row; `now` stamps what is kept aside.
    Attempt Open(const std::string& path, std::chrono::system_clock::time_point now) {
        if (std::string error = CreatePrivate(path); !error.empty()) {
            return {Failure::Error, error, SQLITE_CANTOPEN};
        }
        sqlite3* raw = nullptr;
        const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        Db.reset(raw);
        if (code != SQLITE_OK) {
            return {Failure::Error, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code), code};
        }
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, kBusyTimeoutMs);

        int applicationId = 0;
        int objects = 0;
        int version = 0;
        Attempt a = QueryInt(raw, "PRAGMA application_id", applicationId);
        if (a.Outcome == Failure::None) {
            a = CheckIntegrity();
        }
        if (a.Outcome == Failure::None) {
            a = QueryInt(raw, "SELECT count(*) FROM sqlite_schema", objects);
        }
        if (a.Outcome == Failure::None) {
            a = QueryInt(raw, "PRAGMA user_version", version);
        }
        if (a.Outcome != Failure::None) {
            return a;
        }
        const bool fresh = applicationId == 0 && objects == 0;
        if (!fresh && applicationId != kApplicationId) {
            return Unreadable("it is not a preference store of this game");
        }
        if (!fresh && version != kSchemaVersion) {
            return Unreadable("its schema version is " + std::to_string(version));
        }
        // A new store takes its journal mode before anything is written and
        // gets its tables in one commit: made in three, each waiting for the
        // disk, it held up a first launch's start. A store that holds a
        // player's preferences changes its mode fully synchronised.
        a = fresh ? MakeFresh() : Exec(raw, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        if (a.Outcome == Failure::None) {
            // Added beside the preferences in a store of the same version:
            // a copy of the game that does not know it reads the file as before.
            a = Exec(raw, kAsideTable);
        }
        std::vector<Damaged> damaged;
        if (a.Outcome == Failure::None) {
            a = ReadAll(damaged);
        }
        if (a.Outcome == Failure::None) {
            a = PrepareWrites();
        }
        if (a.Outcome == Failure::None && !damaged.empty()) {
            SetAside(damaged, CachedPreferenceStore::AsideTime(now));
        }
        return a;
    }

    // A new store holds nothing yet, so making it waits for the disk at no
    // step: the change of mode writes the file's header with no journal
    // beside it (a rollback journal would be made, synced with its folder
    // and removed for it), and the tables go into the log unsynced. Lost to
    // a crash, the store is only empty or unreadable, and an unreadable one
    // is set aside for a new one. From the first preference on it is
    // synchronised as any store.
    Attempt MakeFresh() {
        sqlite3* raw = Db.get();
        Attempt a = Exec(raw, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
        std::string mode;
        if (a.Outcome == Failure::None) {
            a = QueryText(raw, "PRAGMA journal_mode = WAL", mode);
        }
        if (a.Outcome == Failure::None && mode != "wal") {
            // A folder that cannot hold the log: a journal on disk, never one
            // in memory, which a crash in the middle of a save would lose.
            a = Exec(raw, "PRAGMA journal_mode = DELETE");
        }
        if (a.Outcome == Failure::None) {
            a = CreateSchema();
        }
        return a.Outcome == Failure::None ? Exec(raw, "PRAGMA synchronous = NORMAL") : a;
    }

    Attempt CheckIntegrity() {
        Statement statement;
        if (Attempt a = Prepare(Db.get(), "PRAGMA quick_check(1)", statement); a.Outcome != Failure::None) {
            return a;
        }
        const int code = sqlite3_step(statement.get());
        if (code != SQLITE_ROW) {
            return FromSqlite(Db.get(), code);
        }
        const std::string verdict = Text(statement.get(), 0);
        return verdict == "ok" ? Attempt{} : Unreadable("it is damaged: " + verdict);
    }

    Attempt CreateSchema() {
        constexpr const char* table = "CREATE TABLE preferences ("
                                      "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value"
                                      ") WITHOUT ROWID";
        // Pragmas take no parameters; these numbers are our own constants.
        const std::string sql = std::string("BEGIN IMMEDIATE;") + table + ";" + kAsideTable +
                                ";PRAGMA application_id = " + std::to_string(kApplicationId) +
                                ";PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";COMMIT";
        return Exec(Db.get(), sql.c_str());
    }

    // Reads every row into Loaded. A row whose value is not of its kind is
    // that key's damage alone: it goes to `damaged` and the others load.
    Attempt ReadAll(std::vector<Damaged>& damaged) {
        Statement select;
        if (Attempt a = Prepare(Db.get(), "SELECT key, kind, value FROM preferences", select);
            a.Outcome != Failure::None) {
            // Our id and version but not our table or columns: a layout we don't know.
            return (a.Code & 0xff) == SQLITE_ERROR ? Unreadable(a.Reason) : a;
        }
        int code = SQLITE_ROW;
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            std::string key = Text(select.get(), 0);
            std::string why;
            if (std::optional<Value> value = ReadValue(select.get(), why)) {
                Loaded.emplace_back(std::move(key), std::move(*value));
            } else {
                damaged.push_back({std::move(key), std::move(why)});
            }
        }
        return code == SQLITE_DONE ? Attempt{} : FromSqlite(Db.get(), code);
    }

    static std::optional<Value> ReadValue(sqlite3_stmt* row, std::string& why) {
        const int type = sqlite3_column_type(row, 2);
        const int kind = sqlite3_column_int(row, 1);
        switch (kind) {
        case KindInt: {
            const sqlite3_int64 n = sqlite3_column_int64(row, 2);
            if (type == SQLITE_INTEGER && n >= std::numeric_limits<int>::min() &&
                n <= std::numeric_limits<int>::max()) {
                return Value(static_cast<int>(n));
            }
            if (type == SQLITE_INTEGER) {
                why = "holds " + std::to_string(n) + ", beyond the whole numbers its kind holds";
                return std::nullopt;
            }
            break;
        }
        case KindFloat:
            // SQLite keeps a NaN as NULL.
            if (type == SQLITE_NULL) {
                return Value(std::numeric_limits<float>::quiet_NaN());
            }
            if (type == SQLITE_FLOAT) {
                return Value(static_cast<float>(sqlite3_column_double(row, 2)));
            }
            break;
        case KindString:
            if (type == SQLITE_TEXT) {
                return Value(Text(row, 2));
            }
            break;
        default:
            why = "is of the kind " + std::to_string(kind) + ", which no store of this game writes";
            return std::nullopt;
        }
        why = std::string("holds ") + TypeName(type) + " where its kind says " + KindName(kind);
        return std::nullopt;
    }

    // Moves the damaged rows, byte for byte, from the preferences to the
    // values kept aside, in one transaction: the key starts from its
    // default, and what it held is still in the file. Should that fail, the
    // rows stay where they are, unread.
    void SetAside(const std::vector<Damaged>& damaged, const std::string& at) {
        sqlite3* db = Db.get();
        Statement copy;
        Statement erase;
        Attempt a = Exec(db, "BEGIN IMMEDIATE");
        if (a.Outcome == Failure::None) {
            a = Prepare(db,
                        "INSERT INTO damaged_values (key, kind, value, reason, kept_at)"
                        " SELECT key, kind, value, ?2, ?3 FROM preferences WHERE key = ?1",
                        copy);
        }
        if (a.Outcome == Failure::None) {
            a = Prepare(db, "DELETE FROM preferences WHERE key = ?1", erase);
        }
        bool moved = a.Outcome == Failure::None;
        for (const Damaged& row : damaged) {
            if (!moved) {
                break;
            }
            BindText(copy.get(), 1, row.Key);
            BindText(copy.get(), 2, row.Why);
            BindText(copy.get(), 3, at);
            BindText(erase.get(), 1, row.Key);
            moved = Run(copy.get(), "keep aside the key ", row.Key) &&
                    Run(erase.get(), "keep aside the key ", row.Key);
        }
        moved = moved && Exec(db, "COMMIT").Outcome == Failure::None;
        if (!moved) {
            if (sqlite3_get_autocommit(db) == 0) {
                Exec(db, "ROLLBACK");
            }
            Log::Error("[PreferenceStore] Can't keep the damaged values aside: " +
                       std::string(a.Outcome != Failure::None ? a.Reason : sqlite3_errmsg(db)));
        }
        for (const Damaged& row : damaged) {
            Log::Warning("[PreferenceStore] The saved \"" + row.Key + "\" " + row.Why +
                         "; it starts from its " +
                         (moved ? "default, and what it held is kept aside" : "default"));
        }
    }

    Attempt PrepareWrites() {
        sqlite3* db = Db.get();
        for (const auto& [sql, out] : {
                 std::pair<const char*, Statement*>{
                     "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind,"
                     " value = excluded.value",
                     &Upsert},
                 {"DELETE FROM preferences WHERE key = ?1", &Erase},
                 {"BEGIN IMMEDIATE", &Begin},
                 {"COMMIT", &Commit},
                 {"ROLLBACK", &Rollback},
                 // A value already kept is not kept again at every launch
                 // that cannot read it.
                 {"INSERT INTO damaged_values (key, kind, value, reason, kept_at)"
                  " SELECT ?1, ?2, ?3, ?4, ?5 WHERE NOT EXISTS (SELECT 1 FROM damaged_values"
                  " WHERE key = ?1 AND kind IS ?2 AND value IS ?3)",
                  &Aside},
             }) {
            if (Attempt a = Prepare(db, sql, *out); a.Outcome != Failure::None) {
                return a;
            }
        }
        return {};
    }

    // Steps a prepared statement once and readies it for the next use; a
    // failure is logged as "Can't <what><key>: <reason>".
    bool Run(sqlite3_stmt* statement, const char* what, const std::string& key = {}) {
        const int code = sqlite3_step(statement);
        const bool done = code == SQLITE_DONE;
        if (!done) {
            Log::Error(std::string("[PreferenceStore] Can't ") + what + key + ": " +
                       sqlite3_errmsg(Db.get()));
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return done;
    }
};

SqlitePreferenceStore::Result SqlitePreferenceStore::Open(const std::string& path,
                                                          std::chrono::system_clock::time_point now) {
    Result result;
    auto database = std::make_unique<Database>();
    Attempt attempt = database->Open(path, now);
    if (attempt.Outcome == Failure::Unreadable) {
        database.reset();
        std::string error;
        result.MovedAside = MoveAside(path, UtcText(now, "%Y%m%d-%H%M%S"), error);
        if (result.MovedAside.empty()) {
            result.Error = "[PreferenceStore] Can't read " + path + " (" + attempt.Reason + ") and " + error;
            return result;
        }
        Log::Error("[PreferenceStore] Can't read " + path + " (" + attempt.Reason + "); moved aside to " +
                   result.MovedAside);
        database = std::make_unique<Database>();
        attempt = database->Open(path, now);
    }
    if (attempt.Outcome != Failure::None) {
        result.Error = "[PreferenceStore] Can't open " + path + ": " + attempt.Reason;
        return result;
    }
    result.Store.reset(new SqlitePreferenceStore(path, std::move(database)));
    return result;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, std::unique_ptr<Database> database)
    : mPath(std::move(path)), mDatabase(std::move(database)) {
    for (auto& [key, value] : mDatabase->Loaded) {
        Load(std::move(key), std::move(value));
    }
    mDatabase->Loaded.clear();
    mDatabase->Loaded.shrink_to_fit();
}

// Closing rolls back a save still open; the statements go before the connection.
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

bool SqlitePreferenceStore::Flush() {
    if (InTransaction()) {
        return false;
    }
    const int code =
        sqlite3_wal_checkpoint_v2(mDatabase->Db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (code != SQLITE_OK) {
        Log::Error(std::string("[PreferenceStore] Can't flush ") + mPath + ": " + sqlite3_errstr(code));
        return false;
    }
    return true;
}

void SqlitePreferenceStore::SetCommitsFailForTesting(bool fail) {
    mCommitsFail = fail;
    // A non-zero answer from the commit hook turns the COMMIT into a rollback,
    // exactly as a failed write of the journal would.
    auto hook = [](void* self) -> int {
        return static_cast<SqlitePreferenceStore*>(self)->mCommitsFail ? 1 : 0;
    };
    sqlite3_commit_hook(mDatabase->Db.get(), fail ? +hook : nullptr, this);
}

bool SqlitePreferenceStore::WriteKey(const std::string& key, const Value& value) {
    sqlite3_stmt* upsert = mDatabase->Upsert.get();
    BindText(upsert, 1, key);
    BindValue(upsert, 2, value);
    return mDatabase->Run(upsert, "write the key ", key);
}

bool SqlitePreferenceStore::WriteAside(const std::string& key, const Value& value, const std::string& reason,
                                       const std::string& at) {
    sqlite3_stmt* aside = mDatabase->Aside.get();
    BindText(aside, 1, key);
    BindValue(aside, 2, value);
    BindText(aside, 4, reason);
    BindText(aside, 5, at);
    return mDatabase->Run(aside, "keep aside the key ", key);
}

std::vector<IPreferenceStore::AsideValue> SqlitePreferenceStore::ValuesKeptAside() const {
    std::vector<AsideValue> kept;
    Statement select;
    if (Attempt a = Prepare(mDatabase->Db.get(),
                            "SELECT key, value, reason, kept_at FROM damaged_values ORDER BY rowid", select);
        a.Outcome != Failure::None) {
        Log::Error("[PreferenceStore] Can't read the values kept aside: " + a.Reason);
        return kept;
    }
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        kept.push_back(
            {Text(select.get(), 0), Text(select.get(), 1), Text(select.get(), 2), Text(select.get(), 3)});
    }
    return kept;
}

bool SqlitePreferenceStore::EraseKey(const std::string& key) {
    sqlite3_stmt* erase = mDatabase->Erase.get();
    sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return mDatabase->Run(erase, "delete the key ", key);
}

bool SqlitePreferenceStore::BeginWrites() {
    return mDatabase->Run(mDatabase->Begin.get(), "begin a save");
}

bool SqlitePreferenceStore::CommitWrites() {
    return mDatabase->Run(mDatabase->Commit.get(), "commit the save");
}

void SqlitePreferenceStore::RollbackWrites() {
    // A failed COMMIT may already have rolled back.
    if (sqlite3_get_autocommit(mDatabase->Db.get()) == 0) {
        mDatabase->Run(mDatabase->Rollback.get(), "roll back the save");
    }
}

} // namespace Engine
