/*
 * Treats the store pointer as the only sign of an open transaction: Commit, Rollback and moving
 * out each swap it for null first, so one transaction is ended at most once.
 */
#include "engine/PreferenceTransaction.h"

#include "engine/IPreferenceStore.h"

#include <utility>

namespace Engine {

PreferenceTransaction::PreferenceTransaction(PreferenceTransaction&& other) noexcept
    : mStore(std::exchange(other.mStore, nullptr)) {}

PreferenceTransaction& PreferenceTransaction::operator=(PreferenceTransaction&& other) noexcept {
    if (this != &other) {
        // A save still open here is rolled back before the other's is taken over.
        Rollback();
        mStore = std::exchange(other.mStore, nullptr);
    }
    return *this;
}

PreferenceTransaction::~PreferenceTransaction() {
    Rollback();
}

bool PreferenceTransaction::Commit() {
    IPreferenceStore* store = std::exchange(mStore, nullptr);
    return store != nullptr && store->CommitTransaction();
}

void PreferenceTransaction::Rollback() {
    if (IPreferenceStore* store = std::exchange(mStore, nullptr)) {
        store->RollbackTransaction();
    }
}

} // namespace Engine
