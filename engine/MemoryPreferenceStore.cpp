/*
 * Answers the storage hooks of a store that lives in memory: writes, erasures and transaction
 * steps succeed at once. Values put aside are the exception, kept in a list of this class's own.
 */
#include "engine/MemoryPreferenceStore.h"

#include <string>

namespace Engine {

// The cache is the whole store, so there is nothing further to write.
bool MemoryPreferenceStore::WriteKey(const std::string&, const Value&) {
    return true;
}

bool MemoryPreferenceStore::EraseKey(const std::string&) {
    return true;
}

bool MemoryPreferenceStore::BeginWrites() {
    return true;
}

bool MemoryPreferenceStore::CommitWrites() {
    return true;
}

void MemoryPreferenceStore::RollbackWrites() {}

// The same key and text again counts as success without a second entry, so the first `reason` and
// `at` stay.
bool MemoryPreferenceStore::WriteAside(const std::string& key, const Value& value, const std::string& reason,
                                       const std::string& at) {
    const std::string text = AsideText(value);
    for (const AsideValue& kept : mAside) {
        if (kept.Key == key && kept.Value == text) {
            return true;
        }
    }
    mAside.push_back({key, text, reason, at});
    return true;
}

} // namespace Engine
