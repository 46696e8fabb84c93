// The contract both preference stores keep, run against each of them.
#include "TempFolder.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/SqlitePreferenceStore.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::IPreferenceStore;
using Engine::PreferenceTransaction;

// One store to run the contract against. Make gets the test's folder because a store may need a
// file to live in; the memory store ignores it.
struct StoreKind {
    const char* Name;
    std::function<std::unique_ptr<IPreferenceStore>(const Testing::TempFolder&)> Make;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StoreKind. Without it a failure would print the parameter as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.Name;
}

const StoreKind kStores[] = {
    {"Memory", [](const Testing::TempFolder&) { return std::make_unique<Engine::MemoryPreferenceStore>(); }},
    {"Sqlite",
     [](const Testing::TempFolder& folder) -> std::unique_ptr<IPreferenceStore> {
         // Open gives back a result that holds the store, and the store is moved out of it. Should
         // that be null, SetUp stops the test.
         return std::move(Engine::SqlitePreferenceStore::Open(folder.File("preferences.sqlite")).Store);
     }},
};

// Runs each test below once per store kind. The fixture is built anew for each run, so no test
// sees keys left by another.
class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        mStore = GetParam().Make(mFolder);
        // A fatal failure in SetUp keeps the test body from running, so Store() does not
        // dereference null.
        ASSERT_NE(mStore, nullptr);
    }

    IPreferenceStore& Store() { return *mStore; }

    // The save a test starts from.
    void SavePrevious() {
        Store().SetInt("coins", 100);
        Store().SetString("name", "Harbour");
        Store().SetFloat("volume", 0.5f);
    }

    // Holds after SavePrevious alone and again after a rollback. The last check matters as much as
    // the values: a key added by the undone save has to be gone, not just empty. 0.5 is exact in
    // binary, so comparing the float with equality is sound.
    void ExpectPrevious() {
        EXPECT_EQ(Store().GetInt("coins"), 100);
        EXPECT_EQ(Store().GetString("name"), "Harbour");
        EXPECT_EQ(Store().GetFloat("volume"), 0.5f);
        EXPECT_FALSE(Store().HasKey("added"));
    }

    // A save that changes, deletes and adds keys.
    void ChangeEverything() {
        Store().SetInt("coins", 250);
        Store().DeleteKey("name");
        Store().SetInt("volume", 3); // another kind under the same key
        Store().SetString("added", "new");
    }

private:
    // Declared before the store so that it is destroyed after it: the store closes while its
    // folder still exists.
    Testing::TempFolder mFolder;
    std::unique_ptr<IPreferenceStore> mStore;
};

TEST_P(PreferenceStoreContract, EachKeyReadsOnlyAsTheKindItWasStored) {
    SavePrevious();
    EXPECT_TRUE(Store().HasKey("coins"));
    EXPECT_FALSE(Store().HasKey("missing"));
    EXPECT_EQ(Store().GetInt("missing", 7), 7);

    // A read as another kind gives the caller's fallback and does not convert: 100 stored as an
    // int is not read as 100.0 or "100".
    EXPECT_EQ(Store().GetFloat("coins", -1.f), -1.f);
    EXPECT_EQ(Store().GetString("coins", "none"), "none");
    EXPECT_EQ(Store().GetInt("name", -1), -1);
    EXPECT_EQ(Store().GetInt("volume"), 0);

    // Setting a key as another kind replaces the old value, so the int is gone rather than kept
    // beside the string.
    Store().SetString("coins", "many");
    EXPECT_EQ(Store().GetInt("coins", -1), -1);
    EXPECT_EQ(Store().GetString("coins"), "many");

    Store().DeleteKey("coins");
    // Deleting a key that does not exist is allowed and changes nothing.
    Store().DeleteKey("never-there");
    EXPECT_FALSE(Store().HasKey("coins"));
}

TEST_P(PreferenceStoreContract, SetsInsideASaveAreVisibleAtOnceAndKeptByCommit) {
    SavePrevious();
    PreferenceTransaction save = Store().BeginTransaction();
    ChangeEverything();
    // Reads during the save see its changes before the commit, deletions included.
    EXPECT_EQ(Store().GetInt("coins"), 250);
    EXPECT_FALSE(Store().HasKey("name"));
    EXPECT_FALSE(Store().Flush()) << "the open save reaches disk at its commit, not before";
    EXPECT_TRUE(save.Commit());
    EXPECT_FALSE(save.Active());

    EXPECT_EQ(Store().GetInt("coins"), 250);
    EXPECT_EQ(Store().GetInt("volume"), 3);
    EXPECT_EQ(Store().GetString("added"), "new");
    EXPECT_TRUE(Store().Flush());
}

TEST_P(PreferenceStoreContract, RollbackPutsBackChangedDeletedAndAddedKeys) {
    SavePrevious();
    {
        PreferenceTransaction save = Store().BeginTransaction();
        ChangeEverything();
        Store().SetInt("coins", 999); // a key changed twice goes back to its value before the save
        save.Rollback();
        // A transaction that was rolled back is finished: Commit reports false and brings nothing
        // back. Its destructor then has nothing left to undo.
        EXPECT_FALSE(save.Commit());
    }
    ExpectPrevious();
}

TEST_P(PreferenceStoreContract, ASaveLeftByAnExceptionRollsBack) {
    SavePrevious();
    // The throw leaves the lambda without a commit, so the transaction's destructor does the
    // rollback while the stack unwinds. EXPECT_THROW catches outside the lambda, which means the
    // rollback is over before the values are checked.
    auto save = [this] {
        PreferenceTransaction transaction = Store().BeginTransaction();
        Store().SetInt("coins", 250);
        Store().SetString("added", "new");
        throw std::runtime_error("the save code failed half-way");
    };
    EXPECT_THROW(save(), std::runtime_error);
    ExpectPrevious();
}

TEST_P(PreferenceStoreContract, AJoinedSaveCommitsWithTheOuterAndItsRollbackSinksTheWhole) {
    SavePrevious();
    {
        PreferenceTransaction outer = Store().BeginTransaction();
        Store().SetInt("coins", 1);
        PreferenceTransaction inner = Store().BeginTransaction();
        Store().SetString("added", "new");
        // The inner commit only agrees to the save; the outer one decides whether it is kept.
        EXPECT_TRUE(inner.Commit());
        EXPECT_TRUE(outer.Commit());
    }
    EXPECT_EQ(Store().GetInt("coins"), 1);
    EXPECT_EQ(Store().GetString("added"), "new");

    // Puts the store back to the values of SavePrevious, so that ExpectPrevious fits the second
    // half too.
    Store().DeleteKey("added");
    Store().SetInt("coins", 100);
    {
        PreferenceTransaction outer = Store().BeginTransaction();
        Store().SetInt("coins", 2);
        {
            PreferenceTransaction inner = Store().BeginTransaction();
            Store().SetString("added", "lost");
        } // rolled back
        // The inner rollback has already sunk the save, so this later change is undone with the
        // rest and the outer commit reports false.
        Store().SetFloat("volume", 9.f);
        EXPECT_FALSE(outer.Commit());
    }
    ExpectPrevious();
}

TEST_P(PreferenceStoreContract, AMovedTransactionIsCommittedOnceByItsNewOwner) {
    SavePrevious();
    PreferenceTransaction first = Store().BeginTransaction();
    Store().SetInt("coins", 5);
    PreferenceTransaction second = std::move(first);
    // The move leaves first without a transaction. Its Commit reports false and does not disturb
    // the save that second now holds.
    EXPECT_FALSE(first.Commit());
    EXPECT_TRUE(second.Commit());
    EXPECT_EQ(Store().GetInt("coins"), 5);

    // Assigning over an open transaction rolls it back.
    PreferenceTransaction third = Store().BeginTransaction();
    Store().SetInt("coins", 6);
    // A default-constructed transaction holds no save, so the assignment just drops the open one:
    // coins goes from 6 back to 5.
    third = PreferenceTransaction();
    EXPECT_EQ(Store().GetInt("coins"), 5);
}

TEST_P(PreferenceStoreContract, AValueKeptAsideIsACopyWithItsReasonAndKeptOnce) {
    SavePrevious();
    // A value is kept once per key and content. Keeping "Harbour" again succeeds but adds no entry
    // and leaves the first reason, while "Quay" is a new content and gets its own entry. That
    // makes four entries, listed in the order they were kept.
    EXPECT_TRUE(Store().KeepAside("coins", "the shop could not use it"));
    EXPECT_TRUE(Store().KeepAside("volume", "too loud"));
    EXPECT_TRUE(Store().KeepAside("name", "first"));
    // Every launch that cannot read a value tries to keep it again.
    EXPECT_TRUE(Store().KeepAside("name", "again"));
    Store().SetString("name", "Quay");
    EXPECT_TRUE(Store().KeepAside("name", "changed"));
    EXPECT_FALSE(Store().KeepAside("missing", "nothing to keep"));
    {
        PreferenceTransaction save = Store().BeginTransaction();
        // Nothing can be kept aside while a save is open, even for a key that exists.
        EXPECT_FALSE(Store().KeepAside("coins", "during a save"));
    }
    // Only a copy: the key reads as before.
    EXPECT_EQ(Store().GetInt("coins"), 100);

    const std::vector<IPreferenceStore::AsideValue> kept = Store().ValuesKeptAside();
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[0].Key, "coins");
    EXPECT_EQ(kept[0].Value, "100");
    EXPECT_EQ(kept[0].Reason, "the shop could not use it");
    // The time differs from run to run, so just its length of 19 characters is compared.
    EXPECT_EQ(kept[0].At.size(), std::string("2026-01-01 00:00:00").size());
    EXPECT_EQ(kept[1].Value, "0.5");
    EXPECT_EQ(kept[2].Value, "Harbour");
    EXPECT_EQ(kept[2].Reason, "first");
    EXPECT_EQ(kept[3].Value, "Quay");
}

// The kind's name ends each test's name in place of an index. GoogleTest needs these names to be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreContract, ::testing::ValuesIn(kStores),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.Name; });

} // namespace
