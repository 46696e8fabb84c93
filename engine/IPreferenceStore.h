#pragma once

#include "engine/PreferenceTransaction.h"

#include <string>
#include <vector>

namespace Engine {

// The per-application key-value store the game saves through. Each key holds
// one int, float or string; reading a key as another kind than it was stored
// gives the default, as a missing key does. Main thread only.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // A value the game could not read, kept where no read and no save of the
    // game reaches it, so a player's damaged save is never lost without a
    // trace: it can be looked at, and put back by hand.
    struct AsideValue {
        std::string Key;
        // Text and bytes as they were; numbers in decimal.
        std::string Value;
        std::string Reason;
        // When it was kept aside, UTC: "YYYY-MM-DD HH:MM:SS".
        std::string At;
    };
    // Keeps a copy of the key's value as it is now aside, with `reason` and
    // the time: for a value the game could not use, before a save writes its
    // default over it. The same value of a key is kept once, however many
    // launches fail to read it. False (logged) when the key holds nothing,
    // a save is open, or the copy could not be written.
    virtual bool KeepAside(const std::string& key, const std::string& reason) = 0;
    // Everything kept aside so far, oldest first.
    virtual std::vector<AsideValue> ValuesKeptAside() const = 0;

    // Makes everything committed so far durable. False when that failed, or
    // when a transaction is open (its keys reach disk at its Commit).
    virtual bool Flush() = 0;

    // Opens one save: all the keys set until its Commit are written together
    // or not at all.
    PreferenceTransaction BeginTransaction() {
        OpenTransaction();
        return PreferenceTransaction(*this);
    }

protected:
    friend class PreferenceTransaction;
    virtual void OpenTransaction() = 0;
    virtual bool CommitTransaction() = 0;
    virtual void RollbackTransaction() = 0;
};

} // namespace Engine
