// The composition root's way to the platform services: the hub makes them,
// once, from what the scene handed over, and every factory takes them from it.
#include "core/Container.h"
#include "engine/DeviceInfo.h"
#include "main/Main.h"
#include "platform/Integration.h"
#include "platform/ads/StandInAdSdk.h"
#include "platform/haptics/VibrationService.h"
#include "platform/sound/SoundsPlayer.h"
#include "ui/AdOverlay.h"

#include <memory>

namespace Game {

Platform::Integration& Main::Hub() {
    return Platform::Integration::Instance(GetScene(), [this] {
        Platform::Integration::Setup setup;
        if (mReferences.Device != nullptr) {
            setup.Device = mReferences.Device->Platform();
        }
        std::shared_ptr<Platform::Advertise::StandInAdSdk> ads = mReferences.AdSdk;
        if (!ads) {
            ads = std::make_shared<Platform::Advertise::StandInAdSdk>(GetScene());
            ads->SetPlayer(mReferences.AdOverlay);
        }
        setup.AdSdk = std::move(ads);
        if (mReferences.Analytics) {
            setup.Analytics = mReferences.Analytics();
        }
        setup.Notifications = mReferences.Notifications;
        setup.Audio = mReferences.AudioDevice;
        return setup;
    });
}

void Main::RegisterPlatformEntries() {
    Container& c = *mContainer;
    // The hub owns them; the container only hands them out.
    c.Register<Platform::SoundPlayer::SoundsPlayer>([this](Container&) { return Hub().SoundsPlayer(); });
    c.Register<Platform::VibrationService>([this](Container&) { return Hub().Vibration(); });
}

} // namespace Game
