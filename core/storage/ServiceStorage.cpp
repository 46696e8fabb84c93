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
    mInitialized = true;
    const LoadSummary summary = Load();
    if (mPauseDetector != nullptr) {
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
        try {
            switch (item->Load(mStore)) {
            case LoadResult::Loaded:
                ++summary.Loaded;
                break;
            case LoadResult::Missing:
                ++summary.Missing;
                break;
            case LoadResult::Unreadable:
                ++summary.Failed;
                break;
            }
        } catch (const std::exception& e) {
            Log::Error("[ServiceStorage] Loading \"" + item->Key() + "\" failed: " + e.what());
            ++summary.Failed;
        }
    }
    return summary;
}

bool ServiceStorage::SaveSettings() {
    if (!mSavingEnabled) {
        Log::Warning("[ServiceStorage] Not saving: the game has not finished starting");
        return false;
    }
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
        return true;
    } catch (const std::exception& e) {
        // Leaving the scope rolled the transaction back: nothing was written.
        Log::Error("[ServiceStorage] Saving \"" + (current != nullptr ? *current : std::string()) +
                   "\" failed: " + e.what() + "; the previous save stands");
        return false;
    }
}

bool ServiceStorage::Save() {
    if (!SaveSettings()) {
        return false;
    }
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
