#pragma once

#include "GameRig.h"
#include "SavedKeys.h"
#include "assets/ArtCache.h"
#include "engine/IPreferenceStore.h"
#include "engine/TempFolder.h"
#include "platform/notifications/DesktopNotificationPackage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

// A player's save in a folder of its own, and the launches of the game over
// it on one machine clock: each launch opens the store from disk, as the game
// does when it starts, and each leave pauses the game, which saves.
class SaveOnDisk {
public:
    // One run of the game, from its launch to its leave.
    class Session {
    public:
        GameRig& Rig() { return *mRig; }
        // The reminders, kept in the save's folder as the game keeps them.
        Platform::LocalNotification::DesktopNotificationPackage& Reminders() { return *mReminders; }
        Engine::IPreferenceStore& Store() { return *mStore; }

    private:
        friend class SaveOnDisk;
        std::unique_ptr<Engine::IPreferenceStore> mStore;
        std::shared_ptr<Platform::LocalNotification::DesktopNotificationPackage> mReminders;
        // Over the store, so it goes first.
        std::unique_ptr<GameRig> mRig;
    };

    // The first launch at `firstLaunch` (ticks of the machine's clock);
    // `firstPlay` says whether a new save is a new player's, who meets the
    // first-play tutorial, or one past it.
    explicit SaveOnDisk(std::int64_t firstLaunch, GameRig::FirstPlay firstPlay = GameRig::FirstPlay::Passed)
        : mNow(firstLaunch), mFirstPlay(firstPlay) {}

    // Launches the game `awaySeconds` after the last leave and waits for
    // the HUD; none (with a failure) when the store would not open or the
    // game never came up.
    std::unique_ptr<Session> Launch(double awaySeconds = 0.0);
    // Pauses the game, which saves, and remembers the save and the moment.
    void Leave(Session& session);
    // Relaunches at the very moment the player left and saves again at once:
    // a line for every key that did not come back as the last leave saved it
    // (the launch count goes up by one and the save's stamp moves with the
    // clock; nothing else may change). Call between a Leave and a Launch.
    std::vector<std::string> Relaunched();

    // The save as the last leave wrote it.
    const SavedKeys& Left() const { return mLeft; }
    // The bytes of its values, every key together.
    std::size_t Bytes() const;
    // The database file on disk.
    std::uintmax_t FileBytes() const;
    std::int64_t Now() const { return mNow; }

private:
    std::unique_ptr<Session> Open();

    TempFolder mFolder;
    std::string mPath = mFolder.File("preferences.sqlite");
    std::string mSchedulePath = mFolder.File("notifications.json");
    // The pictures and sounds of the first launch, for every later one.
    Game::Assets::ArtCache mArt{mFolder.File("art")};
    std::int64_t mNow;
    GameRig::FirstPlay mFirstPlay;
    SavedKeys mLeft;
    std::vector<std::string> mKeys;
};

// Lines joined for a failure's message.
std::string Joined(const std::vector<std::string>& lines);

} // namespace Testing
