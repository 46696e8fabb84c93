#include "SaveOnDisk.h"

#include "core/MainFields.h"
#include "engine/GameObject.h"
#include "engine/SqlitePreferenceStore.h"
#include "framework/DateTime.h"
#include "main/Main.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Testing {

std::unique_ptr<SaveOnDisk::Session> SaveOnDisk::Open() {
    Engine::SqlitePreferenceStore::Result opened = Engine::SqlitePreferenceStore::Open(mPath);
    if (!opened.Ok()) {
        ADD_FAILURE() << "the save would not open: " << opened.Error;
        return nullptr;
    }
    auto session = std::make_unique<Session>();
    session->mStore = std::move(opened.Store);
    // The reminders' clock is the game's: the session's driven one.
    Platform::LocalNotification::DesktopNotificationPackage::Options reminders;
    reminders.SchedulePath = mSchedulePath;
    reminders.DeliverInBackground = false;
    Session* running = session.get();
    reminders.Now = [running] {
        return running->mRig ? Game::Utils::DateTime(running->mRig->Backend().NowTicks()).ToUnixSeconds() : 0;
    };
    session->mReminders =
        std::make_shared<Platform::LocalNotification::DesktopNotificationPackage>(std::move(reminders));
    session->mRig = std::make_unique<GameRig>(*session->mStore, GameRig::DefaultSeed, nullptr,
                                              session->mReminders, mArt, mFirstPlay);
    session->mRig->Backend().SetNow(mNow);
    return session;
}

std::unique_ptr<SaveOnDisk::Session> SaveOnDisk::Launch(double awaySeconds) {
    mNow += static_cast<std::int64_t>(awaySeconds * 10'000'000.0);
    std::unique_ptr<Session> session = Open();
    if (!session) {
        return nullptr;
    }
    // Back from an absence, the income earned away may be offered over the
    // HUD: the game is up once the loading window has gone.
    GameRig& rig = session->Rig();
    if (!rig.StartUp() &&
        (rig.GetMain().State() != Game::Main::Lifecycle::Running || rig.Content().UILoad->ActiveSelf())) {
        ADD_FAILURE() << "the game never came up";
        return nullptr;
    }
    return session;
}

void SaveOnDisk::Leave(Session& session) {
    GameRig& rig = session.Rig();
    // The save keeps the moment it was made to the second; left on a whole
    // second, a relaunch at once finds no time away.
    const std::int64_t second = 10'000'000;
    const std::int64_t into = rig.Backend().NowTicks() % second;
    if (into != 0) {
        rig.Backend().Advance(static_cast<double>(second - into) / second);
    }
    rig.Backend().Pause();
    mNow = rig.Backend().NowTicks();
    mKeys = SavedKeys::Of(rig);
    mLeft = SavedKeys::Take(session.Store(), mKeys);
}

std::vector<std::string> SaveOnDisk::Relaunched() {
    std::unique_ptr<Session> session = Open();
    if (!session) {
        return {"the save would not open"};
    }
    GameRig& rig = session->Rig();
    // The save loads in the first frame; one so short that no countdown
    // moves a millisecond.
    rig.Backend().Step(0.0001f);
    if (rig.GetMain().State() != Game::Main::Lifecycle::Running) {
        return {"the game did not start"};
    }
    rig.Backend().Pause();
    const SavedKeys saved = SavedKeys::Take(session->Store(), SavedKeys::Of(rig));
    std::vector<std::string> lines =
        mLeft.Differences(saved, {Game::MainFields::SaveTimeField, Game::MainFields::SessionNumberField});
    const int launches = mLeft.At(Game::MainFields::SessionNumberField).Int;
    if (saved.At(Game::MainFields::SessionNumberField).Int != launches + 1) {
        lines.push_back("SessionNumber " + std::to_string(launches) + " became " +
                        std::to_string(saved.At(Game::MainFields::SessionNumberField).Int));
    }
    if (saved.Count() != mLeft.Count()) {
        lines.push_back(std::to_string(mLeft.Count()) + " keys became " + std::to_string(saved.Count()));
    }
    // The relaunch was one frame: the player is back where they left.
    mLeft = saved;
    return lines;
}

std::size_t SaveOnDisk::Bytes() const {
    return mLeft.Bytes();
}

std::uintmax_t SaveOnDisk::FileBytes() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(mPath, error);
    return error ? 0 : size;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

} // namespace Testing
