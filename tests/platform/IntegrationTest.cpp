// The platform hub: one object for the whole run, its services made there
// once, unstarted, over what the machine offers.
#include "platform/Integration.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/RuntimeBinding.h"
#include "platform/ads/AdvertiseService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/notifications/INotificationPackage.h"
#include "platform/notifications/Notification.h"
#include "platform/notifications/PushSender.h"
#include "platform/sound/SoundsPlayer.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Platform::Integration;

// The "Integration" objects among the scene's roots.
std::vector<Engine::GameObject*> HubObjects(const Engine::Scene& scene) {
    std::vector<Engine::GameObject*> found;
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (scene.GetRoot(i).Name() == "Integration") {
            found.push_back(&scene.GetRoot(i));
        }
    }
    return found;
}

class CountingPackage final : public Platform::LocalNotification::INotificationPackage {
public:
    // The running count doubles as the id, so the first reminder gets 1 and no id is 0.
    std::int32_t Schedule(const Platform::LocalNotification::NotificationParams&) override {
        return ++Scheduled;
    }
    void Cancel(std::int32_t) override {}
    std::optional<std::string> TakeLaunchCallbackData() override { return std::nullopt; }
    int Scheduled = 0;
};

TEST(IntegrationTest, EveryAccessGivesTheOneHubOnOneObjectThatOutlivesSceneChanges) {
    Engine::HeadlessBackend backend;
    // Declared after the backend, so it is destroyed before the runtime it was given.
    const Game::Utils::RuntimeBinding binding(backend.GetRuntime());
    Engine::Scene& scene = backend.GetScene();
    int setups = 0;
    auto package = std::make_shared<CountingPackage>();
    // Counts its own runs through the reference, and holds the package by value so the closure
    // keeps it alive.
    const auto setup = [&setups, package] {
        ++setups;
        Integration::Setup given;
        given.Notifications = package;
        return given;
    };
    // Existing only looks: it gives null until Instance has made the hub.
    EXPECT_EQ(Integration::Existing(), nullptr);
    Integration& hub = Integration::Instance(scene, setup);
    Integration& again = Integration::Instance(scene, setup);
    EXPECT_EQ(&hub, &again);
    // The second Instance call was given the same setup but did not run it, since the hub already
    // existed.
    EXPECT_EQ(setups, 1);

    const std::vector<Engine::GameObject*> objects = HubObjects(scene);
    ASSERT_EQ(objects.size(), 1u);
    Engine::GameObject& object = *objects.front();
    EXPECT_EQ(&hub.GetGameObject(), &object);
    // The services are components of the hub's own object; the lookup and the accessor must give
    // the same instance, not a second one.
    EXPECT_EQ(object.GetComponent<Platform::Advertise::AdvertiseService>(), &hub.Advertise());
    EXPECT_EQ(object.GetComponent<Platform::Analytics::AnalyticsService>(), &hub.Analytics());
    // This mark is what carries the object through the Unload further down.
    EXPECT_TRUE(object.IsKeptAcrossScenes());

    // Unstarted: whoever composes the game starts them.
    EXPECT_FALSE(hub.Advertise().IsInitialized());
    EXPECT_FALSE(hub.Analytics().IsInitialized());
    EXPECT_TRUE(hub.SoundsPlayer()->IsConfiguring());
    ASSERT_TRUE(hub.LocalNotifications() && hub.Vibration());
    // The reminders go through the package the machine offered.
    Platform::LocalNotification::Notification reminder;
    // A default reminder is enough, as only the count in the package is checked.
    hub.LocalNotifications()->Send(reminder);
    EXPECT_EQ(package->Scheduled, 1);

    // A scene change leaves the hub where it was.
    const Engine::ObjectHandle board = scene.CreateGameObject("Board").Handle();
    scene.Unload();
    backend.Step();
    EXPECT_EQ(scene.Resolve(board), nullptr);
    // No setup is passed here, which is fine once the hub exists.
    EXPECT_EQ(&Integration::Instance(scene), &hub);
    EXPECT_EQ(HubObjects(scene).size(), 1u);
}

TEST(IntegrationTest, TheHubGoesWithItsSceneAndAnotherSceneCannotReachIt) {
    // Declared outside the block so that it outlives the first backend and can host the next hub.
    Engine::HeadlessBackend other;
    {
        Engine::HeadlessBackend backend;
        const Game::Utils::RuntimeBinding binding(backend.GetRuntime());
        Integration& hub = Integration::Instance(backend.GetScene());
        EXPECT_EQ(Integration::Existing(), &hub);
        // While a hub lives on one scene, asking with another throws, and no half-made object is
        // left in the refused scene.
        EXPECT_THROW(Integration::Instance(other.GetScene()), std::logic_error);
        EXPECT_TRUE(HubObjects(other.GetScene()).empty());
    }
    // Gone with the scene, so the next first use starts afresh.
    EXPECT_EQ(Integration::Existing(), nullptr);
    // The first binding ended with the block, so the second runtime is bound only after the first
    // is released.
    const Game::Utils::RuntimeBinding binding(other.GetRuntime());
    Integration& fresh = Integration::Instance(other.GetScene());
    // The new hub is identified by its scene, not by comparing addresses, since the old hub's
    // memory may have been reused.
    EXPECT_EQ(&fresh.GetScene(), &other.GetScene());
    EXPECT_EQ(HubObjects(other.GetScene()).size(), 1u);
}

} // namespace
