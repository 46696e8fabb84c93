#pragma once

#include "engine/CachedPreferenceStore.h"

namespace Engine {

// A preference store that keeps its keys in memory only, with the same kinds
// and transaction rules as the one on disk: for tests, and for the headless
// runner when it is asked not to touch the player's saves.
class MemoryPreferenceStore final : public CachedPreferenceStore {
public:
    bool Flush() override { return !InTransaction(); }

protected:
    bool WriteKey(const std::string& key, const Value& value) override;
    bool EraseKey(const std::string& key) override;
    bool BeginWrites() override;
    bool CommitWrites() override;
    void RollbackWrites() override;
};

} // namespace Engine
