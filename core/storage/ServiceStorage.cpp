/*
 * Loads and saves the game's keys through one preference store, walking the storageables in list
 * order. Initialize loads them once and then ties saving to the pause detector, if there is one.
 * SaveSettings does nothing while saving is not enabled; otherwise it writes the keys in one
 * transaction, and Save also flushes the store. Entries that load badly or only in part are kept
 * aside, since the next save writes over them.
 */
#include "core/storage/ServiceStorage.h"

#include "core/PauseDetector.h"

#include <exception>

namespace Game::Services {

using Utils::Log;

ServiceStorage::LoadSummary ServiceStorage::Initialize() {
    if (mInitialized) {
        Log::Warning("[ServiceStorage] Initialize called again; the save was loaded already");
        return {};
    }
    // Set before the load, so a call made while it runs returns at once.
    mInitialized = true;
    const LoadSummary summary = Load();
    if (mPauseDetector != nullptr) {
        // Hooked up after the load, so this callback can't save keys that are still unread. Only
        // the change to paused saves.
        mSaveOnPause = mPauseDetector->OnPausedChanged([this](bool isPaused) {
            if (isPaused) {
                SaveSettings();
            }
        });
    } else {
        Log::Warning("[ServiceStorage] No pause detector: the game saves only when the player quits");
    }
    return summary;
}

void ServiceStorage::EnableSaving() {
    mSavingEnabled = true;
}

ServiceStorage::LoadSummary ServiceStorage::Load() {
    LoadSummary summary;
    for (const std::unique_ptr<IStoragable>& item : mStorageables) {
        Storage::ReadReport report;
        try {
            // Load runs before Report is entered, so when it throws nothing is counted yet and the
            // handler counts the key once, as Failed.
            Report(item->Key(), item->Load(mStore, report), report, summary);
        } catch (const std::exception& e) {
            // The service refused what was read: its entry goes aside too, as
            // the next save writes the service's own state over it.
            Log::Error("[ServiceStorage] Loading \"" + item->Key() + "\" failed: " + e.what());
            ++summary.Failed;
            KeepAside(item->Key(), std::string("its load failed: ") + e.what());
        }
    }
    return summary;
}

void ServiceStorage::Report(const std::string& key, LoadResult result, const Storage::ReadReport& report,
                            LoadSummary& summary) {
    switch (result) {
    case LoadResult::Missing:
        ++summary.Missing;
        return;
    case LoadResult::Loaded:
        ++summary.Loaded;
        if (!report.IsWhole()) {
            // Such a key is counted in Loaded as well, so Partial must not be added to it for a
            // total.
            ++summary.Partial;
            Log::Warning("[ServiceStorage] The saved \"" + key +
                         "\" loaded without its damaged parts: " + report.LeftOutText());
            KeepAside(key, "left out: " + report.LeftOutText());
        }
        return;
    case LoadResult::Unreadable:
        ++summary.Failed;
        Log::Warning("[ServiceStorage] Can't read the saved \"" + key + "\": " + report.Refusal() +
                     "; it keeps its default");
        KeepAside(key, report.Refusal());
        return;
    }
}

void ServiceStorage::KeepAside(const std::string& key, const std::string& why) {
    if (!mStore.KeepAside(key, why)) {
        Log::Error("[ServiceStorage] Can't keep the saved \"" + key +
                   "\" aside; the next save writes over it");
    }
}

bool ServiceStorage::SaveSettings() {
    if (!mSavingEnabled) {
        Log::Warning("[ServiceStorage] Not saving: the game has not finished starting");
        return false;
    }
    // Names the key being saved for the error message; null means the failure came from beginning
    // or committing the transaction.
    const std::string* current = nullptr;
    try {
        Engine::PreferenceTransaction save = mStore.BeginTransaction();
        for (const std::unique_ptr<IStoragable>& item : mStorageables) {
            current = &item->Key();
            item->Save(mStore);
        }
        current = nullptr;
        if (!save.Commit()) {
            Log::Error("[ServiceStorage] The save could not be written; the previous save stands");
            return false;
        }
    } catch (const std::exception& e) {
        // Leaving the scope rolled the transaction back: nothing was written.
        Log::Error("[ServiceStorage] Saving \"" + (current != nullptr ? *current : std::string()) +
                   "\" failed: " + e.what() + "; the previous save stands");
        return false;
    }
    // The save is on disk whatever a follower does with it.
    for (const std::unique_ptr<IStoragable>& item : mStorageables) {
        // Each item has its own try, so one that throws neither keeps the rest from being told nor
        // turns the result into false.
        try {
            item->Committed();
        } catch (const std::exception& e) {
            Log::Error("[ServiceStorage] After saving \"" + item->Key() + "\": " + e.what());
        }
    }
    return true;
}

bool ServiceStorage::Save() {
    if (!SaveSettings()) {
        return false;
    }
    // A false from here does not undo the save: it is committed and the items' Committed calls
    // have already run.
    if (!mStore.Flush()) {
        Log::Error("[ServiceStorage] The save is written but could not be flushed to disk");
        return false;
    }
    return true;
}

std::vector<std::string> ServiceStorage::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(mStorageables.size());
    for (const std::unique_ptr<IStoragable>& item : mStorageables) {
        keys.push_back(item->Key());
    }
    return keys;
}

} // namespace Game::Services
