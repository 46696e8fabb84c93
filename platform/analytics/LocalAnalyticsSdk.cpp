/*
 * Passes events to the sink and plays the dependency check, the fetch and the activation with the
 * outcomes chosen in the options. A remote value moves through two maps: a fetch stores it in
 * mFetched, and an activation copies it to mActive, which GetValue searches before the defaults.
 * The check and the fetch reply through Answer, on a worker thread unless inline, while activation
 * and messaging call back on the caller's thread. One mutex guards the maps, the worker list and
 * the stop flag.
 */
#include "platform/analytics/LocalAnalyticsSdk.h"

#include "framework/Log.h"
#include "platform/analytics/RemoteConfigParameter.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Platform::Analytics {

using Game::Utils::Log;

namespace {

// Defaults are stored as text because fetched values are text too, so GetValue can return either.
// A float goes through ToText, which gives 0.5 where std::to_string would give 0.500000.
std::string DefaultText(const RemoteConfigParameters::Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return std::to_string(*number);
    }
    if (const float* number = std::get_if<float>(&value)) {
        return ToText(*number);
    }
    return std::get<std::string>(value);
}

} // namespace

LocalAnalyticsSdk::LocalAnalyticsSdk(Options options, std::shared_ptr<IAnalyticsEventSink> sink)
    : mOptions(std::move(options)), mSink(std::move(sink)) {}

LocalAnalyticsSdk::~LocalAnalyticsSdk() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mMutex);
        mStopped = true;
        // The threads are moved out under the lock but joined after it is released: a waiting
        // worker must take the same mutex to wake up, so joining while holding it would deadlock.
        workers.swap(mWorkers);
    }
    mStopping.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
}

void LocalAnalyticsSdk::Answer(std::function<void()> answer) {
    if (mOptions.Inline) {
        answer();
        return;
    }
    std::lock_guard lock(mMutex);
    // No worker may start once stopping has begun: the destructor has already taken the list it
    // joins, and destroying a thread that was not joined ends the program.
    if (mStopped) {
        return;
    }
    mWorkers.emplace_back([this, answer = std::move(answer)] {
        {
            std::unique_lock wait(mMutex);
            // The wait returns the predicate's value: true means the object is being destroyed and
            // the answer is dropped, false means the full latency has passed. The lock's scope
            // ends before the answer runs, because a fetch's answer takes the same mutex.
            if (mStopping.wait_for(wait, mOptions.Latency, [this] { return mStopped; })) {
                return;
            }
        }
        answer();
    });
}

void LocalAnalyticsSdk::SetRemoteConfigDefaults(const Defaults& defaults) {
    std::lock_guard lock(mMutex);
    for (const auto& [key, value] : defaults) {
        mDefaults[key] = DefaultText(value);
    }
}

void LocalAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const DependencyStatus status = mOptions.Status;
    Answer([done = std::move(done), status] { done(status); });
}

void LocalAnalyticsSdk::LogEvent(const std::string& name,
                                 const std::vector<AnalyticsEvent::Parameter>& parameters) {
    if (mSink) {
        mSink->Write({AnalyticsEvent::Kinds::Log, name, parameters});
    }
}

void LocalAnalyticsSdk::SubscribeMessaging(std::function<void(const std::string& token)> onToken,
                                           std::function<void(const std::string& from)> onMessage) {
    // A desktop gets no pushes: one token, as at every launch of a phone, and
    // never a message.
    (void)onMessage;
    if (onToken) {
        onToken("local-desktop-token");
    }
}

std::optional<std::map<std::string, std::string>> LocalAnalyticsSdk::ReadRemoteFile(const std::string& path,
                                                                                    std::string& error) {
    std::map<std::string, std::string> values;
    std::error_code missing;
    if (path.empty() || !std::filesystem::exists(path, missing)) {
        return values;
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // The last argument turns parse exceptions off, so malformed text gives a discarded value,
    // which the check below turns into an error.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!file || json.is_discarded() || !json.is_object()) {
        error = "the remote configuration " + path + " is not a JSON object of key to value";
        return std::nullopt;
    }
    for (const auto& [key, value] : json.items()) {
        // A string is taken without its JSON quotes, which dump would keep; a number such as 0.5
        // or a nested object becomes its JSON text.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

void LocalAnalyticsSdk::FetchAsync(int cacheExpirationSeconds, std::function<void(std::exception_ptr)> done) {
    (void)cacheExpirationSeconds; // the file is read afresh at every fetch
    // The callback is never called in this case, so a caller that waits for it needs a time limit
    // of its own.
    if (mOptions.Fetch == FetchOutcomes::Hangs) {
        return;
    }
    Answer([this, done = std::move(done)] {
        if (mOptions.Fetch == FetchOutcomes::Throws) {
            done(
                std::make_exception_ptr(std::runtime_error("the remote configuration could not be fetched")));
            return;
        }
        std::string error;
        std::optional<std::map<std::string, std::string>> values =
            ReadRemoteFile(mOptions.RemoteConfigFile, error);
        if (!values) {
            done(std::make_exception_ptr(std::runtime_error(error)));
            return;
        }
        for (const auto& [key, value] : mOptions.RemoteValues) {
            // A key the file already holds is left as it is: with 1 from the file and 2 from the
            // options, 1 stays.
            values->emplace(key, value);
        }
        {
            std::lock_guard lock(mMutex);
            // Stored before the callback runs, so a callback that activates at once finds the new
            // values. The lock is released first, since ActivateAsync and GetValue take it
            // themselves.
            mFetched = std::move(*values);
        }
        done(nullptr);
    });
}

void LocalAnalyticsSdk::ActivateAsync(std::function<void(bool activated, std::exception_ptr)> done) {
    if (mOptions.Activate == ActivateOutcomes::Throws) {
        done(false, std::make_exception_ptr(std::runtime_error("the fetched values could not be activated")));
        return;
    }
    bool activated = false;
    if (mOptions.Activate == ActivateOutcomes::Activates) {
        std::lock_guard lock(mMutex);
        activated = !mFetched.empty();
        // The whole active set is replaced, so a key missing from the latest fetch goes back to
        // its default. After an empty fetch the result is false, as it is for ActivatesNothing,
        // which leaves the active set alone.
        mActive = mFetched;
    }
    done(activated, nullptr);
}

std::string LocalAnalyticsSdk::GetValue(const std::string& key) {
    std::lock_guard lock(mMutex);
    if (const auto active = mActive.find(key); active != mActive.end()) {
        return active->second;
    }
    const auto fallback = mDefaults.find(key);
    // An unknown key gives an empty text, which the caller cannot tell from a key whose value is
    // empty.
    return fallback != mDefaults.end() ? fallback->second : std::string();
}

} // namespace Platform::Analytics
