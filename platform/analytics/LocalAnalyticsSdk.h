#pragma once

#include "platform/analytics/IAnalyticsEventSink.h"
#include "platform/analytics/IAnalyticsSdk.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Platform::Analytics {

// The desktop's analytics SDK. Events go to the sink (nothing leaves the
// machine); the remote configuration is "fetched" from a JSON file in the
// data folder, if there is one, after a latency, as a real fetch takes its
// time. The knobs let a test play every answer a phone's SDK can give.
//
// The remote file is one JSON object from key to value; a text is taken as
// it is, anything else (a number, or a table written out as JSON) as its JSON
// text:  {"inter_merge_chance": 0.5, "common_settings": {"...": "..."}}
// No file: the fetch succeeds with nothing new, so the built-in values stand.
// A file that is not such an object makes the fetch fail.
class LocalAnalyticsSdk final : public IAnalyticsSdk {
public:
    enum class FetchOutcomes { Succeeds, Throws, Hangs };
    enum class ActivateOutcomes { Activates, ActivatesNothing, Throws };

    struct Options {
        DependencyStatus Status = DependencyStatus::Available;
        // Before the dependency check and the fetch each answer.
        std::chrono::milliseconds Latency{40};
        FetchOutcomes Fetch = FetchOutcomes::Succeeds;
        ActivateOutcomes Activate = ActivateOutcomes::Activates;
        // Answer on the calling thread at once instead of on a worker thread
        // after the latency.
        bool Inline = false;
        // Read at the fetch; empty: no file.
        std::string RemoteConfigFile;
        // Fetched values besides the file's (the file's win), key to text.
        std::map<std::string, std::string> RemoteValues;
    };

    LocalAnalyticsSdk(Options options, std::shared_ptr<IAnalyticsEventSink> sink);
    // Pending answers are dropped; one being delivered is waited for.
    ~LocalAnalyticsSdk() override;
    LocalAnalyticsSdk(const LocalAnalyticsSdk&) = delete;
    LocalAnalyticsSdk& operator=(const LocalAnalyticsSdk&) = delete;

    void SetRemoteConfigDefaults(const Defaults& defaults) override;
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsEvent::Parameter>& parameters) override;
    void SubscribeMessaging(std::function<void(const std::string& token)> onToken,
                            std::function<void(const std::string& from)> onMessage) override;
    void FetchAsync(int cacheExpirationSeconds, std::function<void(std::exception_ptr)> done) override;
    void ActivateAsync(std::function<void(bool activated, std::exception_ptr)> done) override;
    std::string GetValue(const std::string& key) override;

    // The values of a remote file, key to text; nullopt with `error` set when
    // the file exists but is not a JSON object. No file: an empty map.
    static std::optional<std::map<std::string, std::string>> ReadRemoteFile(const std::string& path,
                                                                            std::string& error);

private:
    // Runs `answer` after the latency on a worker thread, or at once inline.
    void Answer(std::function<void()> answer);

    const Options mOptions;
    const std::shared_ptr<IAnalyticsEventSink> mSink;

    std::mutex mMutex;
    std::condition_variable mStopping;
    bool mStopped = false;
    std::vector<std::thread> mWorkers;
    std::map<std::string, std::string> mDefaults;
    std::map<std::string, std::string> mFetched;
    std::map<std::string, std::string> mActive;
};

} // namespace Platform::Analytics
