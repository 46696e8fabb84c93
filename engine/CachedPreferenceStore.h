#pragma once

#include "engine/IPreferenceStore.h"

#include <chrono>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace Engine {

// The part of a preference store every backing shares: all values live in a
// memory cache (reads never touch the disk), and an open transaction keeps
// each changed key's value from before the save, so a rollback can put the
// cache back as it was. A backing only says how a change reaches its storage.
class CachedPreferenceStore : public IPreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    ~CachedPreferenceStore() override;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

    bool KeepAside(const std::string& key, const std::string& reason) override;

protected:
    bool InTransaction() const { return mDepth > 0; }
    // Fills the cache from storage, before anyone reads; no backing write follows.
    void Load(std::string key, Value value);

    // How a change reaches storage. Outside a transaction each write stands
    // alone; inside one, writes between BeginWrites and CommitWrites must land
    // together. A false return means the write did not happen (the backing
    // logs why); inside a transaction it dooms the save.
    virtual bool WriteKey(const std::string& key, const Value& value) = 0;
    virtual bool EraseKey(const std::string& key) = 0;
    virtual bool BeginWrites() = 0;
    virtual bool CommitWrites() = 0;
    virtual void RollbackWrites() = 0;
    // Keeps `value` of `key` aside (see KeepAside), unless that very value
    // of the key is kept already; `at` is the time as AsideValue says.
    virtual bool WriteAside(const std::string& key, const Value& value, const std::string& reason,
                            const std::string& at) = 0;

    // The forms AsideValue gives a value and a time in.
    static std::string AsideText(const Value& value);
    static std::string AsideTime(std::chrono::system_clock::time_point time) {
        return UtcText(time, "%Y-%m-%d %H:%M:%S");
    }
    // `time` in UTC, in the form of strftime's `format`.
    static std::string UtcText(std::chrono::system_clock::time_point time, const char* format);

    void OpenTransaction() final;
    bool CommitTransaction() final;
    void RollbackTransaction() final;

private:
    void Set(const std::string& key, Value value);
    void Remember(const std::string& key);
    void Persisted(bool written);
    void EndInFailure();

    std::unordered_map<std::string, Value> mValues;
    // Inside a transaction: each changed key's value before the save began
    // (none when the key did not exist).
    std::unordered_map<std::string, std::optional<Value>> mBefore;
    int mDepth = 0;
    // The open save can no longer commit: a write failed, BEGIN failed, or a
    // joined transaction rolled back. Later writes stay in memory only.
    bool mDoomed = false;
};

} // namespace Engine
