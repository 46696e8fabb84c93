#pragma once

#include "engine/PreferenceTransaction.h"

#include <string>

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
