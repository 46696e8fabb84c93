#pragma once

#include "engine/CachedPreferenceStore.h"

#include <vector>

namespace Engine {

// A preference store that keeps its keys in memory only, with the same kinds
// and transaction rules as the one on disk: for tests, and for the headless
// runner when it is asked not to touch the player's saves.
class MemoryPreferenceStore final : public CachedPreferenceStore {
public:
    bool Flush() override { return !InTransaction(); }
    std::vector<AsideValue> ValuesKeptAside() const override { return mAside; }

protected:
    bool WriteKey(const std::string& key, const Value& value) override;
    bool EraseKey(const std::string& key) override;
    bool BeginWrites() override;
    bool CommitWrites() override;
    void RollbackWrites() override;
    bool WriteAside(const std::string& key, const Value& value, const std::string& reason,
                    const std::string& at) override;

private:
    std::vector<AsideValue> mAside;
};

} // namespace Engine
