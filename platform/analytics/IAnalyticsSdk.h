#pragma once

#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/DependencyStatus.h"
#include "platform/analytics/RemoteConfigParameters.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Analytics {

// The analytics, remote-configuration and messaging SDK as the game calls it.
// The asynchronous calls answer through their callback, on whatever thread the
// SDK completes them (a worker thread on a phone); an SDK may also never
// answer. Callbacks must not be called after the SDK is destroyed.
class IAnalyticsSdk {
public:
    using Defaults = std::vector<std::pair<std::string, RemoteConfigParameters::Value>>;

    virtual ~IAnalyticsSdk() = default;

    virtual void SetRemoteConfigDefaults(const Defaults& defaults) = 0;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Called from the main thread, and from the start-up's thread when the
    // events held back until the SDK was ready go out.
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsEvent::Parameter>& parameters) = 0;
    // A registration token (never to be logged) and the sender of a message.
    virtual void SubscribeMessaging(std::function<void(const std::string& token)> onToken,
                                    std::function<void(const std::string& from)> onMessage) = 0;
    // Fetches with the given cache expiration; done gets null on success, the
    // error otherwise.
    virtual void FetchAsync(int cacheExpirationSeconds, std::function<void(std::exception_ptr)> done) = 0;
    // Whether any fetched value became active; or the error.
    virtual void ActivateAsync(std::function<void(bool activated, std::exception_ptr)> done) = 0;
    // The active value of a key as text: the fetched one, else its default.
    virtual std::string GetValue(const std::string& key) = 0;
};

} // namespace Platform::Analytics
