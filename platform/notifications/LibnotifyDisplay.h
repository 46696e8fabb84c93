#pragma once

#include "framework/SharedLibrary.h"
#include "platform/notifications/INotificationDisplay.h"

#include <memory>
#include <string>

namespace Platform::LocalNotification {

// The desktop's notification service over the session bus. libnotify and
// its GLib chain are opened on the first notification, not linked: most
// launches show none, and the chain would otherwise be mapped and relocated
// at every start. Without the library, a session bus or a notification
// service every Show returns false and the game goes on.
class LibnotifyDisplay final : public INotificationDisplay {
public:
    static constexpr const char* Library = "libnotify.so.4";

    // `library` is what to open; another name lets a test see it missing.
    explicit LibnotifyDisplay(std::string library = Library);
    LibnotifyDisplay(const LibnotifyDisplay&) = delete;
    LibnotifyDisplay& operator=(const LibnotifyDisplay&) = delete;
    ~LibnotifyDisplay() override;

    bool Show(const ScheduledNotification& notification) override;

private:
    struct Calls;
    // Opens the library on the first call (false from then on when it is
    // missing) and initialises libnotify until that succeeds.
    bool Connect();

    std::string mLibraryName;
    bool mTried = false;
    std::unique_ptr<Game::Utils::SharedLibrary> mLibrary;
    std::unique_ptr<Calls> mCalls;
};

} // namespace Platform::LocalNotification
