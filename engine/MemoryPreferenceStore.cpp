#include "engine/MemoryPreferenceStore.h"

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

} // namespace Engine
