#pragma once

#include "engine/Clock.h"
#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/Parameter.h"
#include "platform/ads/AdMediator.h"
#include "platform/ads/AdMediatorFactory.h"
#include "platform/ads/AdvertiseService.h"
#include "platform/ads/IAdAnalytics.h"
#include "platform/ads/StandInAdSdk.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// The ads' analytics events as they were sent, "rewarded_watched:shop".
struct RecordingAdAnalytics final : Platform::Advertise::IAdAnalytics {
    void OnInterstitialStarted() override { Events.emplace_back("interstitial_started"); }
    void OnRewardedStarted() override { Events.emplace_back("rewarded_started"); }
    void OnRewardedWatched(std::string_view source) override {
        Events.push_back("rewarded_watched:" + std::string(source));
    }
    void OnRewardedWatchEnd() override { Events.emplace_back("ce_watchend"); }
    void OnInterstitialWatched(std::string_view source) override {
        Events.push_back("interstitial_watched:" + std::string(source));
    }
    std::vector<std::string> Events;
};

// The ads as the game builds them, over the desktop's stand-in SDK (callbacks
// from its worker thread, shows by script) on a headless scene: the service
// started on the desktop, its managers running from the next frame, and a
// mediator factory with no time-outs, New York at user level 10 and
// "InterStartLevel" 4. Set the factory's parts before building mediators.
class AdRig {
public:
    explicit AdRig(Engine::HeadlessBackend& backend, Platform::Advertise::StandInAdSdk::Delivery delivery =
                                                         Platform::Advertise::StandInAdSdk::Delivery::Worker)
        : Backend(backend),
          Sdk(std::make_shared<Platform::Advertise::StandInAdSdk>(backend.GetScene(), delivery)),
          Factory([this] { return Backend.GetRuntime().GetClock().Now(); }) {
        Sdk->ReloadSeconds = 0.f;
        Service =
            &backend.GetScene()
                 .CreateGameObject("Integration")
                 .AddComponent<Platform::Advertise::AdvertiseService>(Sdk, Engine::DevicePlatform::Other);
        Service->SetDesktopKey("");
        Service->Initialize("", "", false, Platform::Advertise::BannerPosition::None);
        Service->InterstitialLoad();
        Factory.Service = Service;
        Factory.Analytics = Analytics;
        Factory.LastAdWatchedAt = LastAdWatchedAt;
        Factory.InterStartLevel = InterStartLevel;
        Factory.TimeoutAdsFromStart = 0;
        Factory.StartCityUserLevel = [this]() -> std::optional<int> {
            return InNewYork ? std::optional<int>(UserLevel) : std::nullopt;
        };
        // The managers start, and the first interstitial loads.
        Frames(2);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Backend.Step();
        }
    }

    Engine::HeadlessBackend& Backend;
    std::shared_ptr<Platform::Advertise::StandInAdSdk> Sdk;
    Platform::Advertise::AdvertiseService* Service = nullptr;
    std::shared_ptr<RecordingAdAnalytics> Analytics = std::make_shared<RecordingAdAnalytics>();
    std::shared_ptr<Game::Utils::Parameter<std::string>> LastAdWatchedAt =
        std::make_shared<Game::Utils::Parameter<std::string>>(std::string());
    std::shared_ptr<Game::Utils::Parameter<int>> InterStartLevel =
        std::make_shared<Game::Utils::Parameter<int>>(4);
    bool InNewYork = true;
    int UserLevel = 10;
    Platform::Advertise::AdMediatorFactory Factory;
};

} // namespace Testing
