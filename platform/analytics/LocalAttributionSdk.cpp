/*
 * Records attribution events in the sink as the track kind, turning the map of names and texts
 * into an event's parameter list. Init only marks the SDK as started and logs the app id, so
 * SetAppId has to come first for the id to show in that line; SendEvent depends on neither.
 */
#include "platform/analytics/LocalAttributionSdk.h"

#include "framework/Log.h"

#include <utility>

namespace Platform::Analytics {

LocalAttributionSdk::LocalAttributionSdk(std::shared_ptr<IAnalyticsEventSink> sink)
    : mSink(std::move(sink)) {}

void LocalAttributionSdk::SetDevKey(const std::string& key) {
    (void)key;
}

void LocalAttributionSdk::SetIsDebug(bool debug) {
    mDebug = debug;
}

void LocalAttributionSdk::SetAppId(const std::string& appId) {
    mAppId = appId;
}

void LocalAttributionSdk::Init(const std::string& key, const std::string& callbackReceiver) {
    (void)key;
    mStarted = true;
    Game::Utils::Log::Info("[Attribution] Started for " + mAppId + ", answers to " + callbackReceiver);
}

void LocalAttributionSdk::SendEvent(const std::string& name,
                                    const std::map<std::string, std::string>& values) {
    if (!mSink) {
        return;
    }
    AnalyticsEvent event{AnalyticsEvent::Kinds::Track, name, {}};
    // A std::map is walked in key order, so the parameters come out sorted by name.
    for (const auto& [key, value] : values) {
        event.Parameters.push_back({key, value});
    }
    mSink->Write(event);
}

} // namespace Platform::Analytics
