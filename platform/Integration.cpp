/*
 * Builds the one hub and its services in a single pass on the first call to Instance, putting
 * local substitutes where the setup gives no SDK, notification package or haptics. The parts of
 * the setup are moved into the services, so each can be used only once. The static pointer is set
 * as the last step and cleared by the destructor, which lets a later call build a new hub.
 */
#include "platform/Integration.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "platform/ads/AdvertiseService.h"
#include "platform/ads/StandInAdSdk.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/MemoryEventRecorder.h"
#include "platform/haptics/LoggingVibration.h"
#include "platform/haptics/VibrationService.h"
#include "platform/notifications/DesktopNotificator.h"
#include "platform/notifications/LoggingNotificator.h"
#include "platform/notifications/PushSender.h"
#include "platform/sound/SoundsPlayer.h"

#include <stdexcept>
#include <utility>

namespace Platform {

Integration* Integration::mInstance = nullptr;

namespace {

// SDKs for a hub made without any: they answer at once and fetch nothing, so
// the built-in configuration stands, and keep what is sent in memory.
Integration::AnalyticsSdks QuietAnalytics(Integration::AnalyticsSdks given) {
    // Made by the first gap that needs it and shared by the second, so with both SDKs absent their
    // events land in one recorder. With both given, none is made.
    std::shared_ptr<Analytics::MemoryEventRecorder> events;
    const auto recorder = [&events] {
        if (!events) {
            events = std::make_shared<Analytics::MemoryEventRecorder>();
        }
        return events;
    };
    // The two SDKs are checked separately: a given one is kept even when the other has to be
    // filled in.
    if (!given.Sdk) {
        Analytics::LocalAnalyticsSdk::Options options;
        options.Inline = true;
        given.Sdk = std::make_unique<Analytics::LocalAnalyticsSdk>(options, recorder());
    }
    if (!given.Attribution) {
        given.Attribution = std::make_shared<Analytics::LocalAttributionSdk>(recorder());
    }
    return given;
}

std::unique_ptr<LocalNotification::INotificator>
NotificatorOver(std::shared_ptr<LocalNotification::INotificationPackage> package) {
    if (package) {
        return std::make_unique<LocalNotification::DesktopNotificator>(std::move(package));
    }
    return std::make_unique<LocalNotification::LoggingNotificator>();
}

} // namespace

Integration& Integration::Instance(Engine::Scene& scene, const std::function<Setup()>& setup) {
    // An existing hub is returned without calling setup, so what a later caller offers is ignored.
    // Scenes are compared by address.
    if (mInstance != nullptr) {
        if (&mInstance->GetScene() != &scene) {
            throw std::logic_error("[Integration] The platform services live in another scene");
        }
        return *mInstance;
    }
    // Calling an empty std::function would throw, so a missing setup becomes a default one with
    // every part empty.
    Setup given = setup ? setup() : Setup{};
    Engine::GameObject& object = scene.CreateGameObject("Integration");
    Integration& hub = object.AddComponent<Integration>(Token{});
    std::shared_ptr<::Platform::Advertise::IAdSdk> adSdk =
        given.AdSdk ? std::move(given.AdSdk) : std::make_shared<::Platform::Advertise::StandInAdSdk>(scene);
    // The hub keeps plain pointers to the two components because they belong to the same scene
    // object as the hub itself.
    hub.mAdvertise =
        &object.AddComponent<::Platform::Advertise::AdvertiseService>(std::move(adSdk), given.Device);
    AnalyticsSdks analytics = QuietAnalytics(std::move(given.Analytics));
    hub.mAnalytics = &object.AddComponent<::Platform::Analytics::AnalyticsService>(
        std::move(analytics.Sdk), std::move(analytics.Attribution));
    hub.mLocalNotifications =
        std::make_shared<LocalNotification::PushSender>(NotificatorOver(std::move(given.Notifications)));
    // The audio device is passed as a weak pointer, so the hub does not keep it alive.
    hub.mSoundsPlayer = std::make_shared<SoundPlayer::SoundsPlayer>(scene, std::move(given.Audio));
    hub.mVibration = std::make_shared<VibrationService>(
        given.Vibration ? std::move(given.Vibration) : std::make_shared<LoggingVibration>());
    scene.KeepAcrossScenes(object);
    // Set only when every service is in place: if a step above throws, the pointer stays null and
    // no caller is handed a half-made hub.
    mInstance = &hub;
    return hub;
}

Integration::~Integration() {
    // A hub that was never published, because its making failed, must not clear the pointer of
    // another one.
    if (mInstance == this) {
        mInstance = nullptr;
    }
}

} // namespace Platform
