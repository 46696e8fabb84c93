/*
 * Changes go to the memory cache first, then to the backing through WriteKey or EraseKey, while
 * reads use the cache alone. In a transaction Remember must run before each change, since
 * EndInFailure restores the cache from what it saved. Nested transactions are counted in mDepth
 * and share one set of backing writes, so only the outermost commit or rollback reaches storage. A
 * failed write or an inner rollback sets mDoomed, and the outermost commit then fails.
 */
#include "engine/CachedPreferenceStore.h"

#include "framework/Log.h"

#include <charconv>
#include <ctime>
#include <utility>

namespace Engine {

namespace {

// A key that holds another type reads as missing: an int 3 asked for as a float gives the default,
// not 3.0.
template <class T>
T Read(const std::unordered_map<std::string, CachedPreferenceStore::Value>& values, const std::string& key,
       const T& defaultValue) {
    const auto it = values.find(key);
    if (it == values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

} // namespace

// The derived backing is already destroyed when this runs, so its RollbackWrites can't be called
// from here.
CachedPreferenceStore::~CachedPreferenceStore() {
    if (mDepth > 0) {
        Game::Utils::Log::Error("[PreferenceStore] Store closed during a save; the save is lost");
    }
}

bool CachedPreferenceStore::HasKey(const std::string& key) const {
    return mValues.contains(key);
}

int CachedPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return Read(mValues, key, defaultValue);
}

float CachedPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return Read(mValues, key, defaultValue);
}

std::string CachedPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(mValues, key, defaultValue);
}

void CachedPreferenceStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void CachedPreferenceStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void CachedPreferenceStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void CachedPreferenceStore::DeleteKey(const std::string& key) {
    if (!mValues.contains(key)) {
        return;
    }
    Remember(key);
    mValues.erase(key);
    // A doomed save will be rolled back anyway, so only the cache changes.
    if (!(mDepth > 0 && mDoomed)) {
        Persisted(EraseKey(key));
    }
}

bool CachedPreferenceStore::KeepAside(const std::string& key, const std::string& reason) {
    // A copy made inside a save would go or stay with it; what the game could
    // not read is kept whatever becomes of the save, so it is kept before one.
    if (mDepth > 0) {
        Game::Utils::Log::Error("[PreferenceStore] Can't keep \"" + key + "\" aside during a save");
        return false;
    }
    const auto it = mValues.find(key);
    if (it == mValues.end()) {
        return false;
    }
    return WriteAside(key, it->second, reason, AsideTime(std::chrono::system_clock::now()));
}

std::string CachedPreferenceStore::AsideText(const Value& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    // The shortest text that gives the same float back, whatever the locale.
    char text[32];
    // to_chars writes no terminating zero, so the returned end pointer sets the string's length.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, std::get<float>(value));
    return std::string(text, written.ptr);
}

std::string CachedPreferenceStore::UtcText(std::chrono::system_clock::time_point time, const char* format) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

void CachedPreferenceStore::Load(std::string key, Value value) {
    mValues.insert_or_assign(std::move(key), std::move(value));
}

void CachedPreferenceStore::Set(const std::string& key, Value value) {
    Remember(key);
    const Value& stored = mValues.insert_or_assign(key, std::move(value)).first->second;
    if (!(mDepth > 0 && mDoomed)) {
        Persisted(WriteKey(key, stored));
    }
}

void CachedPreferenceStore::Remember(const std::string& key) {
    // Only the first change of a key counts: after 1, 2, 3 in one save, the 1 is kept.
    if (mDepth == 0 || mBefore.contains(key)) {
        return;
    }
    const auto it = mValues.find(key);
    // An empty optional marks a key that did not exist, which a rollback erases again.
    mBefore.emplace(key, it != mValues.end() ? std::optional<Value>(it->second) : std::nullopt);
}

void CachedPreferenceStore::Persisted(bool written) {
    if (!written && mDepth > 0) {
        mDoomed = true;
    }
}

void CachedPreferenceStore::OpenTransaction() {
    if (mDepth++ > 0) {
        return;
    }
    mBefore.clear();
    // If BeginWrites fails the transaction still counts as open, so the caller's commit returns
    // false and puts the cache back.
    mDoomed = !BeginWrites();
}

bool CachedPreferenceStore::CommitTransaction() {
    if (mDepth > 1) {
        --mDepth;
        // True from an inner commit means only that the save is not doomed so far; nothing has
        // been committed to storage yet.
        return !mDoomed;
    }
    // A doomed save never gets as far as CommitWrites; a commit that fails falls through to the
    // same rollback.
    if (!mDoomed && CommitWrites()) {
        mDepth = 0;
        mBefore.clear();
        return true;
    }
    EndInFailure();
    return false;
}

void CachedPreferenceStore::RollbackTransaction() {
    if (mDepth > 1) {
        --mDepth;
        mDoomed = true;
        return;
    }
    EndInFailure();
}

void CachedPreferenceStore::EndInFailure() {
    // This also runs after a failed BeginWrites or CommitWrites, so a backing's RollbackWrites
    // must cope with having no open writes.
    RollbackWrites();
    for (auto& [key, before] : mBefore) {
        if (before) {
            mValues.insert_or_assign(key, std::move(*before));
        } else {
            mValues.erase(key);
        }
    }
    mBefore.clear();
    mDepth = 0;
    mDoomed = false;
}

} // namespace Engine
