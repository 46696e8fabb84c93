#pragma once

#include "core/Container.h"
#include "core/storage/IStoragable.h"
#include "core/storage/StorageCodec.h"
#include "engine/HookConnection.h"
#include "engine/IPreferenceStore.h"
#include "framework/Log.h"
#include "framework/Parameter.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Game::Services {

class PauseDetector;

// Keeps the game's state across launches in the preference store: an ordered
// list of items, one per stored key, loaded once at start-up over the defaults
// and saved at every pause and when the player quits. There is no version and
// no migration: a key that is absent keeps its default.
//
// A save is one transaction: every key or none, so a kill or a full disk in
// the middle leaves the previous save whole. Saving stays off until start-up
// has succeeded (EnableSaving): a start-up that fails after the load would
// otherwise write its half-built defaults over the player's game at the next
// pause. A key that cannot be read is handled like a missing one and logged;
// it never stops the load of the others. A list with damaged elements loads
// without them. In both cases the stored entry is kept aside in the store
// (IPreferenceStore::KeepAside) before any save can write over it.
class ServiceStorage {
public:
    // One stored key: `Name` is the key, `Value` the last value saved or
    // loaded (the type's default until then).
    template <class T> class Storagable final : public IStoragable {
    public:
        using OnLoad = std::function<void(const T&)>;
        using OnSave = std::function<T()>;
        // Runs with the value saved, once that save is on disk.
        using OnCommitted = std::function<void(const T&)>;

        Storagable(std::string name, OnLoad onLoad, OnSave onSave, OnCommitted onCommitted = {})
            : Name(std::move(name)), mOnLoad(std::move(onLoad)), mOnSave(std::move(onSave)),
              mOnCommitted(std::move(onCommitted)) {}

        const std::string& Key() const override { return Name; }

        void Save(Engine::IPreferenceStore& store) override {
            Value = mOnSave();
            Storage::StorageCodec<T>::Write(store, Name, Value);
        }

        void Committed() override {
            if (mOnCommitted) {
                mOnCommitted(Value);
            }
        }

        LoadResult Load(const Engine::IPreferenceStore& store, Storage::ReadReport& report) override {
            if (!store.HasKey(Name)) {
                return LoadResult::Missing;
            }
            std::optional<T> read = Storage::StorageCodec<T>::Read(store, Name, report);
            if (!read) {
                return LoadResult::Unreadable;
            }
            Value = std::move(*read);
            mOnLoad(Value);
            return LoadResult::Loaded;
        }

        std::string Name;
        T Value{};

    private:
        OnLoad mOnLoad;
        OnSave mOnSave;
        OnCommitted mOnCommitted;
    };

    struct LoadSummary {
        // Whole, and with damaged parts left out.
        int Loaded = 0;
        int Missing = 0;
        // Unreadable entries and load callbacks that failed.
        int Failed = 0;
        // Of the loaded: those that left damaged parts out.
        int Partial = 0;
    };

    explicit ServiceStorage(Engine::IPreferenceStore& store) : mStore(store) {}
    ServiceStorage(const ServiceStorage&) = delete;
    ServiceStorage& operator=(const ServiceStorage&) = delete;

    // The item for a named value: its key is `fieldName`; loading sets the
    // value registered under it, saving takes its current value. The value is
    // resolved each time, so the item can be made before anyone asked for it.
    template <class T>
    static std::unique_ptr<Storagable<T>> PrepareSimple(Container& container, std::string fieldName) {
        return std::make_unique<Storagable<T>>(
            fieldName,
            [&container, fieldName](const T& value) { Named<T>(container, fieldName).SetValue(value); },
            [&container, fieldName] { return Named<T>(container, fieldName).Value(); });
    }

    // The registered value under `key`; throws when there is none, so a save
    // never writes a key it could not read.
    template <class T> static Utils::Parameter<T>& Named(Container& container, const std::string& key) {
        std::shared_ptr<Utils::Parameter<T>> value = container.Resolve<Utils::Parameter<T>>(key);
        if (!value) {
            throw std::logic_error("no named value \"" + key + "\"");
        }
        return *value;
    }

    void SetPauseDetector(PauseDetector* detector) { mPauseDetector = detector; }
    PauseDetector* GetPauseDetector() const { return mPauseDetector; }

    // Appends an item; the list order is both the load and the save order.
    void Add(std::unique_ptr<IStoragable> item) { mStorageables.push_back(std::move(item)); }
    template <class T>
    void Add(std::string key, typename Storagable<T>::OnLoad onLoad, typename Storagable<T>::OnSave onSave,
             typename Storagable<T>::OnCommitted onCommitted = {}) {
        Add(std::make_unique<Storagable<T>>(std::move(key), std::move(onLoad), std::move(onSave),
                                            std::move(onCommitted)));
    }

    // Start-up step 5: loads every item, then subscribes the save-on-pause
    // handler (after the pause subscribers of step 4). Saving stays off until
    // EnableSaving.
    LoadSummary Initialize();
    // The end of a successful start-up.
    void EnableSaving();
    bool IsSavingEnabled() const { return mSavingEnabled; }

    // Every item in list order; one item's failure is logged and the rest
    // load. What an item could not load whole is kept aside in the store.
    LoadSummary Load();
    // Every item in list order in one transaction. True when the save is
    // committed; false (logged) when saving is not enabled yet, an item could
    // not give its value or the store could not write: the previous save then
    // stands as it was, and nothing that follows a save (Committed) runs.
    bool SaveSettings();
    // SaveSettings, then the store is asked to make it durable on disk.
    bool Save();

    std::size_t Count() const { return mStorageables.size(); }
    std::vector<std::string> Keys() const;
    auto begin() const { return mStorageables.begin(); }
    auto end() const { return mStorageables.end(); }

private:
    // Logs what loading `key` came to and keeps its entry aside when it did
    // not load whole.
    void Report(const std::string& key, LoadResult result, const Storage::ReadReport& report,
                LoadSummary& summary);
    void KeepAside(const std::string& key, const std::string& why);

    Engine::IPreferenceStore& mStore;
    PauseDetector* mPauseDetector = nullptr;
    Engine::HookConnection mSaveOnPause;
    std::vector<std::unique_ptr<IStoragable>> mStorageables;
    bool mInitialized = false;
    bool mSavingEnabled = false;
};

} // namespace Game::Services
