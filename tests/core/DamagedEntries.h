#pragma once

// The damage a saved entry comes to in the save file, as a disk, a tool or a
// hand at the file's table leaves it: a value written straight into the key's
// row, its kind column left as the game wrote it. The save tests try each of
// them on every saved key.

#include "engine/IPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"
#include "engine/TempFolder.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace Testing {

struct DamagedEntry {
    const char* Name;
    // Binds the damaged value to the parameter `index`.
    std::function<void(sqlite3_stmt* statement, int index)> Bind;
};

// Each binds its value as SQLite's own copy, made when a test writes it.
inline std::vector<DamagedEntry> DamagedEntries() {
    const auto text = [](const std::string& value) {
        return [value](sqlite3_stmt* s, int i) {
            sqlite3_bind_text(s, i, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        };
    };
    return {
        {"EmptyText", text("")},
        {"HugeNumber",
         [](sqlite3_stmt* s, int i) { sqlite3_bind_int64(s, i, std::numeric_limits<sqlite3_int64>::max()); }},
        {"Fraction", [](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, 0.5); }},
        {"Bytes",
         [](sqlite3_stmt* s, int i) {
             const std::string bytes("\x00\xff\x7f{\"Name\":", 11);
             sqlite3_bind_blob(s, i, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
         }},
        {"Nothing", [](sqlite3_stmt* s, int i) { sqlite3_bind_null(s, i); }},
        // Digits, so that a key read as a number finds nothing else wrong with it.
        {"TenMegabytesOfText",
         [](sqlite3_stmt* s, int i) {
             const std::string digits(10 * 1024 * 1024, '9');
             sqlite3_bind_text(s, i, digits.data(), static_cast<int>(digits.size()), SQLITE_TRANSIENT);
         }},
    };
}

// Writes `damage` over the value of `key` in the closed save file at `path`.
inline void Damage(const std::string& path, const std::string& key, const DamagedEntry& damage) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The damage needs no disk sync: the file is opened again at once.
    sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    sqlite3_stmt* update = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "UPDATE preferences SET value = ?1 WHERE key = ?2", -1, &update, nullptr),
        SQLITE_OK);
    damage.Bind(update, 1);
    sqlite3_bind_text(update, 2, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(db), 1) << "the save has no \"" << key << "\"";
    sqlite3_finalize(update);
    sqlite3_close(db);
}

// Whether the store keeps something of `key` aside.
template <class Store> bool KeepsAside(const Store& store, const std::string& key) {
    for (const auto& kept : store.ValuesKeptAside()) {
        if (kept.Key == key) {
            return true;
        }
    }
    return false;
}

// Tries every damage on `key` of a save file: `save` writes a save into a
// fresh store, each damage in turn is written over the key, and `launch`
// loads the store opened again as the next launch opens it. The file must
// not have been moved aside, the launch must name the key in its log, and
// what the key held must be kept aside.
inline void TryEveryDamage(const std::string& key, const std::function<void(Engine::IPreferenceStore&)>& save,
                           const std::function<void(Engine::IPreferenceStore&)>& launch) {
    TempFolder folder;
    const std::string path = folder.File("preferences.sqlite");
    for (const DamagedEntry& damage : DamagedEntries()) {
        SCOPED_TRACE(damage.Name);
        std::filesystem::remove(path);
        {
            Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
            ASSERT_TRUE(opened.Ok()) << opened.Error;
            save(*opened.Store);
        }
        Damage(path, key, damage);
        LogCapture log;
        Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(path);
        ASSERT_TRUE(opened.Ok()) << opened.Error;
        EXPECT_TRUE(opened.MovedAside.empty());
        launch(*opened.Store);
        EXPECT_TRUE(log.Contains("\"" + key + "\""));
        EXPECT_TRUE(KeepsAside(*opened.Store, key));
    }
}

} // namespace Testing
