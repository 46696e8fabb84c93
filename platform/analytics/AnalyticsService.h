#pragma once

#include "engine/Component.h"
#include "framework/Task.h"
#include "framework/TaskCompletionSource.h"
#include "platform/analytics/AnalyticsData.h"
#include "platform/analytics/DependencyStatus.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/analytics/IAttributionSdk.h"
#include "platform/analytics/RemoteConfigParameters.h"

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Platform::Analytics {

// The game's gateway to the analytics SDK (events, remote configuration,
// messaging) and the attribution SDK.
//
// Initialize hands the SDK the remote defaults, starts attribution when a key
// is set and asks the SDK to check its dependencies. When they are there the
// events logged so far go out in the order they were logged, and the remote
// configuration is fetched, activated and every registered key applied in
// registration order; the task then completes with true. It completes with
// false when the dependencies are missing, the fetch or the activation fails,
// or a value does not convert to its key's kind (the keys before it stay
// applied, the rest keep their defaults). The continuation runs on whatever
// thread the SDK answers on; whoever awaits the task resumes on its own.
//
// Log events wait in a buffer until the SDK is ready. One lock covers the
// ready flag, the buffer and each send, and the flag turns only after the
// buffer has gone out, so an event logged meanwhile can never overtake the
// older ones. After a dependency failure nothing will ever send them: the
// buffer is dropped and new log events with it. Track events go to the
// attribution SDK at once, ready or not.
//
// Destroying the service destroys the SDK first, which waits for an answer
// being delivered; the service must outlive every AnalyticsData it made.
//
// In the game it is a component of the platform's persistent object
// (Platform::Integration); it has no frame callbacks, so a test can also hold
// one by itself.
class AnalyticsService : public Engine::Component {
public:
    static constexpr const char* AttributionCallbacks = "AttributionCallbacks";

    AnalyticsService(std::unique_ptr<IAnalyticsSdk> sdk, std::shared_ptr<IAttributionSdk> attribution);
    ~AnalyticsService() override;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Once per run; a second call completes false at once. `parameters` may
    // be none: the fetch and activation still run and nothing is applied.
    Game::Utils::Task<bool> Initialize(const std::string& attributionKey, const std::string& androidAppId,
                                       const std::string& iosAppId, bool debug,
                                       std::shared_ptr<RemoteConfigParameters> parameters);

    // A new event bound for the analytics SDK.
    AnalyticsData Log(std::string name);
    // A new event bound for the attribution SDK, its values as texts.
    AnalyticsData Track(std::string name);

    bool IsInitialized() const;

    // Each parameter as the analytics SDK takes it: int as integer, float as
    // a floating-point number with the float's decimal digits, everything
    // else as its text.
    static std::vector<AnalyticsEvent::Parameter>
    ToSdkParameters(const std::vector<RemoteConfigParameter>& list);

private:
    void SendLog(const AnalyticsData& event);
    void SendTrack(const AnalyticsData& event) const;
    // The continuation, step by step; each completes false on any error.
    void OnDependencies(DependencyStatus status);
    void OnFetched(std::exception_ptr error);
    void OnActivated(bool activated, std::exception_ptr error);
    void Fail(const std::string& reason);

    std::shared_ptr<IAttributionSdk> mAttribution;
    std::shared_ptr<RemoteConfigParameters> mParameters;
    Game::Utils::TaskCompletionSource<bool> mResult;
    bool mStarted = false;

    mutable std::mutex mLogMutex;
    bool mIsInitialized = false;
    bool mDependenciesFailed = false;
    std::vector<AnalyticsData> mLogBuffer;

    // Last: destroyed first, while everything its answers reach still exists.
    std::unique_ptr<IAnalyticsSdk> mSdk;
};

} // namespace Platform::Analytics
