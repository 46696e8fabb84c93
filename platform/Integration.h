#pragma once

#include "engine/Component.h"
#include "engine/DeviceInfo.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/analytics/IAttributionSdk.h"

#include <functional>
#include <memory>

namespace Engine {
class IAudioDevice;
class Scene;
} // namespace Engine

namespace Platform {

class IVibration;
class VibrationService;

namespace Advertise {
class AdvertiseService;
class IAdSdk;
} // namespace Advertise

namespace Analytics {
class AnalyticsService;
}

namespace LocalNotification {
class INotificationPackage;
class PushSender;
} // namespace LocalNotification

namespace SoundPlayer {
class SoundsPlayer;
}

// The hub that owns the platform services, made on first use: a scene object
// "Integration" that survives scene changes, carrying this hub, the ad service
// and the analytics service as components, and holding the reminder sender,
// the sound player and the haptics as plain objects. Everything is made
// unstarted; whoever composes the game starts the ads and the analytics and
// configures the sound player. Nothing else makes these services.
//
// The hub belongs to its scene object, so it lives as long as the scene that
// made it: in the game that is the whole run; a test's scene taking it down
// also clears the instance, so the next test's first use makes a new one.
// Main thread only.
class Integration final : public Engine::Component {
    // Only Instance makes the hub.
    struct Token {};

public:
    // The analytics SDK and the attribution SDK the analytics service is made over.
    struct AnalyticsSdks {
        std::unique_ptr<::Platform::Analytics::IAnalyticsSdk> Sdk;
        std::shared_ptr<::Platform::Analytics::IAttributionSdk> Attribution;
    };

    // What the machine offers the services; every part may be left empty.
    struct Setup {
        // Picks the ad SDK's application key.
        Engine::DevicePlatform Device = Engine::DevicePlatform::Other;
        // None: the desktop's stand-in, with no overlay to play on.
        std::shared_ptr<::Platform::Advertise::IAdSdk> AdSdk;
        // None: SDKs that answer at once, with nothing remote, and keep the
        // events in memory; a game that reports nothing never starts them.
        AnalyticsSdks Analytics;
        // The desktop's notification package; none: reminders are only logged.
        std::shared_ptr<::Platform::LocalNotification::INotificationPackage> Notifications;
        // Where sounds play; none (or gone): silent.
        std::weak_ptr<Engine::IAudioDevice> Audio;
        // None: the desktop has no motor, each effect is logged.
        std::shared_ptr<IVibration> Vibration;
    };

    // The hub. The first call makes it in `scene` from what `setup` gives
    // (asked only then); later calls return the same hub. Asking in another
    // scene while the first one's hub lives is a wiring fault and throws.
    static Integration& Instance(Engine::Scene& scene, const std::function<Setup()>& setup = {});
    // The hub, or null before the first use.
    static Integration* Existing() { return mInstance; }

    explicit Integration(Token) {}
    ~Integration() override;

    ::Platform::Advertise::AdvertiseService& Advertise() const { return *mAdvertise; }
    ::Platform::Analytics::AnalyticsService& Analytics() const { return *mAnalytics; }
    const std::shared_ptr<::Platform::LocalNotification::PushSender>& LocalNotifications() const {
        return mLocalNotifications;
    }
    const std::shared_ptr<::Platform::SoundPlayer::SoundsPlayer>& SoundsPlayer() const {
        return mSoundsPlayer;
    }
    const std::shared_ptr<VibrationService>& Vibration() const { return mVibration; }

private:
    static Integration* mInstance;

    ::Platform::Advertise::AdvertiseService* mAdvertise = nullptr;
    ::Platform::Analytics::AnalyticsService* mAnalytics = nullptr;
    std::shared_ptr<::Platform::LocalNotification::PushSender> mLocalNotifications;
    std::shared_ptr<::Platform::SoundPlayer::SoundsPlayer> mSoundsPlayer;
    std::shared_ptr<VibrationService> mVibration;
};

} // namespace Platform
