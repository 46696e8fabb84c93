#pragma once

namespace Engine {

class IPreferenceStore;

// One save in progress on a preference store: the keys set while it is open
// are visible to reads at once but reach disk together at Commit, or not at
// all. Leaving it without Commit (an early return, an exception) rolls back,
// in memory too. It must not outlive its store.
//
// A transaction begun while another is open joins it: its Commit waits for the
// outer one, and its rollback makes the whole save roll back.
class [[nodiscard]] PreferenceTransaction {
public:
    // A transaction over nothing; Commit on it returns false.
    PreferenceTransaction() = default;
    PreferenceTransaction(PreferenceTransaction&& other) noexcept;
    PreferenceTransaction& operator=(PreferenceTransaction&& other) noexcept;
    PreferenceTransaction(const PreferenceTransaction&) = delete;
    PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;
    ~PreferenceTransaction();

    // True when every key of the save is on disk (for a joined transaction:
    // nothing has failed so far). False means the save was rolled back.
    bool Commit();
    void Rollback();
    bool Active() const { return mStore != nullptr; }

private:
    friend class IPreferenceStore;
    explicit PreferenceTransaction(IPreferenceStore& store) : mStore(&store) {}

    IPreferenceStore* mStore = nullptr;
};

} // namespace Engine
