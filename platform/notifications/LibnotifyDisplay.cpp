/*
 * Shows reminders through libnotify, which is opened at run time. Show first goes through Connect,
 * which loads the library and looks up its functions once, then initialises it if that has not
 * succeeded yet. The function pointers live in Calls, and mCalls stays null when loading or lookup
 * fails, so later calls give up early.
 */
#include "platform/notifications/LibnotifyDisplay.h"

#include "framework/Log.h"

// For the functions' types only: every call goes through the opened library.
#include <libnotify/notify.h>

namespace Platform::LocalNotification {

namespace {

constexpr const char* Tag = "[LocalNotification] ";

} // namespace

struct LibnotifyDisplay::Calls {
    decltype(&notify_init) Init = nullptr;
    decltype(&notify_uninit) Uninit = nullptr;
    decltype(&notify_notification_new) New = nullptr;
    decltype(&notify_notification_set_urgency) SetUrgency = nullptr;
    decltype(&notify_notification_set_hint_string) SetHintString = nullptr;
    decltype(&notify_notification_show) ShowNotification = nullptr;
    decltype(&g_object_unref) Unref = nullptr;
    decltype(&g_error_free) FreeError = nullptr;
    bool Initialised = false;

    // One missing function makes the whole set unusable, so callers of a resolved set need no null
    // checks of their own.
    bool Resolve(Game::Utils::SharedLibrary& library) {
        Init = library.Function<decltype(notify_init)>("notify_init");
        Uninit = library.Function<decltype(notify_uninit)>("notify_uninit");
        New = library.Function<decltype(notify_notification_new)>("notify_notification_new");
        SetUrgency =
            library.Function<decltype(notify_notification_set_urgency)>("notify_notification_set_urgency");
        SetHintString = library.Function<decltype(notify_notification_set_hint_string)>(
            "notify_notification_set_hint_string");
        ShowNotification = library.Function<decltype(notify_notification_show)>("notify_notification_show");
        // GLib's, found through libnotify's own dependencies.
        Unref = library.Function<decltype(g_object_unref)>("g_object_unref");
        FreeError = library.Function<decltype(g_error_free)>("g_error_free");
        return Init != nullptr && Uninit != nullptr && New != nullptr && SetUrgency != nullptr &&
               SetHintString != nullptr && ShowNotification != nullptr && Unref != nullptr &&
               FreeError != nullptr;
    }
};

LibnotifyDisplay::LibnotifyDisplay(std::string library) : mLibraryName(std::move(library)) {}

// Uninit is called only after a successful Init. This body runs before the members are destroyed,
// so the library is still open for the call.
LibnotifyDisplay::~LibnotifyDisplay() {
    if (mCalls && mCalls->Initialised) {
        mCalls->Uninit();
    }
}

bool LibnotifyDisplay::Connect() {
    if (!mTried) {
        // Set before the attempt, so a failure is remembered as well: mCalls stays null and the
        // library is not opened again.
        mTried = true;
        mLibrary = std::make_unique<Game::Utils::SharedLibrary>(mLibraryName);
        auto calls = std::make_unique<Calls>();
        if (!mLibrary->Loaded() || !calls->Resolve(*mLibrary)) {
            Game::Utils::Log::Info(std::string(Tag) +
                                   "Desktop notifications unavailable: " + mLibrary->Error());
            return false;
        }
        mCalls = std::move(calls);
    }
    if (mCalls == nullptr) {
        return false;
    }
    // Unlike a failed load, a failed Init is not final; the next Show tries it again.
    if (!mCalls->Initialised) {
        mCalls->Initialised = mCalls->Init("Quayvale");
    }
    return mCalls->Initialised;
}

bool LibnotifyDisplay::Show(const ScheduledNotification& notification) {
    if (!Connect()) {
        return false;
    }
    const Calls& call = *mCalls;
    // The new object comes with a reference owned by this method, which the Unref at the end gives
    // back whether or not showing worked.
    NotifyNotification* shown =
        call.New(notification.Title.c_str(), notification.Message.c_str(), "appointment-soon");
    call.SetUrgency(shown, NOTIFY_URGENCY_NORMAL);
    call.SetHintString(shown, "sound-name", "message-new-instant");
    call.SetHintString(shown, "x-quayvale-reminder", notification.CallbackData.c_str());
    // GLib expects the error pointer to be null on entry. If the call sets it, the error belongs
    // to this method and has to be freed after its message is logged.
    GError* error = nullptr;
    const bool ok = call.ShowNotification(shown, &error);
    if (error != nullptr) {
        Game::Utils::Log::Info(std::string(Tag) + "The desktop did not show it: " + error->message);
        call.FreeError(error);
    }
    call.Unref(shown);
    return ok;
}

} // namespace Platform::LocalNotification
