// The composition root takes every platform service from the one hub.
#include "GameRig.h"
#include "core/Container.h"
#include "engine/GameObject.h"
#include "engine/MemoryPreferenceStore.h"
#include "main/Main.h"
#include "platform/Integration.h"
#include "platform/ads/AdvertiseService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalAttributionSdk.h"
#include "platform/analytics/MemoryEventRecorder.h"
#include "platform/haptics/VibrationService.h"
#include "platform/notifications/PushSender.h"
#include "platform/sound/SoundsPlayer.h"
#include "services/ServiceNotification.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Starts a whole game on a rig with recording analytics SDKs, then checks that what the container
// resolves is the very object the hub hands out. An equal but separate instance of a service would
// fail.
TEST(PlatformHubTest, TheGameRunsOnTheHubsServicesStartedByTheCompositionRoot) {
    Engine::MemoryPreferenceStore store;
    auto events = std::make_shared<Platform::Analytics::MemoryEventRecorder>();
    // The factory copies the shared pointer, so both SDKs and the test hold the same recorder.
    Testing::GameRig rig(store, Testing::GameRig::DefaultSeed, [events] {
        Platform::Analytics::LocalAnalyticsSdk::Options options;
        options.Inline = true;
        return Platform::Integration::AnalyticsSdks{
            std::make_unique<Platform::Analytics::LocalAnalyticsSdk>(options, events),
            std::make_shared<Platform::Analytics::LocalAttributionSdk>(events)};
    });
    ASSERT_TRUE(rig.StartUp());

    // Looked up only after the start-up; a null hub ends the test here, before it is dereferenced
    // below.
    Platform::Integration* hub = Platform::Integration::Existing();
    ASSERT_NE(hub, nullptr);
    const Engine::Scene& scene = rig.Backend().GetScene();
    EXPECT_EQ(&hub->GetScene(), &scene);
    // Counts scene roots by name, so both a missing hub object (0) and a duplicate (2) fail.
    int hubObjects = 0;
    for (int i = 0; i < scene.RootCount(); ++i) {
        hubObjects += scene.GetRoot(i).Name() == "Integration" ? 1 : 0;
    }
    EXPECT_EQ(hubObjects, 1);

    Game::Container& c = *rig.GetMain().GetContainer();
    EXPECT_EQ(c.Resolve<Platform::SoundPlayer::SoundsPlayer>(), hub->SoundsPlayer());
    EXPECT_EQ(c.Resolve<Platform::VibrationService>(), hub->Vibration());
    // The hub returns a reference here, so its address is compared with the resolved pointer.
    EXPECT_EQ(c.Resolve<Platform::Analytics::AnalyticsService>().get(), &hub->Analytics());
    EXPECT_EQ(c.Resolve<Game::Services::ServiceNotification>()->Sender, hub->LocalNotifications());
    // Started by the start-up, each in its step.
    EXPECT_TRUE(hub->Advertise().IsInitialized());
    EXPECT_TRUE(hub->Analytics().IsInitialized());
    // No frame is stepped after the start-up, so configuring must have ended by its return.
    EXPECT_FALSE(hub->SoundsPlayer()->IsConfiguring());
    // One event through either SDK is enough.
    EXPECT_FALSE(events->Events().empty());
}

} // namespace
