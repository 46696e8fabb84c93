/*
 * Runs the start-up as a chain of SDK callbacks, OnDependencies, OnFetched and OnActivated, where
 * each step either starts the next one or completes mResult. Events take a separate path: Log and
 * Track build an AnalyticsData whose sender leads back to SendLog or SendTrack. SendLog meets the
 * start-up in the buffer and the two flags under mLogMutex, which decide whether an event is kept,
 * sent or dropped. Initialize has to run for the buffer to be emptied.
 */
#include "platform/analytics/AnalyticsService.h"

#include "framework/Log.h"

#include <charconv>
#include <map>
#include <type_traits>
#include <utility>

namespace Platform::Analytics {

using Game::Utils::Log;

namespace {

constexpr std::string_view ConfigTag = "[ANALYTICS.CONFIG] ";
constexpr std::string_view MessagingTag = "[ANALYTICS.MESSAGING] ";

// An exception_ptr can only be read by throwing it again. The pointer must not be null: callers
// test it first or pass current_exception() from inside a catch block.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "an unknown error";
    }
}

// The float's own decimal digits as a double: 0.4f goes out as 0.4, not as
// the 0.4000000059604645 a plain widening gives.
double Widen(float value) {
    // The shortest text that reads back as the same float fits easily in 32 characters. For 0.1f
    // it is "0.1", which then parses to the double 0.1.
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    // The plain cast is the fallback, since from_chars leaves its target untouched when it fails.
    double widened = static_cast<double>(value);
    std::from_chars(digits, written.ptr, widened);
    return widened;
}

} // namespace

AnalyticsService::AnalyticsService(std::unique_ptr<IAnalyticsSdk> sdk,
                                   std::shared_ptr<IAttributionSdk> attribution)
    : mAttribution(std::move(attribution)), mSdk(std::move(sdk)) {}

AnalyticsService::~AnalyticsService() {
    // The SDK's callbacks hold a bare this, so the SDK has to go while the mutex, buffer and
    // parameters they use are still alive.
    mSdk.reset();
}

Game::Utils::Task<bool> AnalyticsService::Initialize(const std::string& attributionKey,
                                                     const std::string& androidAppId,
                                                     const std::string& iosAppId, bool debug,
                                                     std::shared_ptr<RemoteConfigParameters> parameters) {
    (void)iosAppId; // a desktop build reports as the Android one does
    if (mStarted) {
        Log::Error(std::string(ConfigTag) + "The analytics start-up runs once per run");
        // A separate source gives the refused caller a finished task of its own and leaves mResult
        // to the first call.
        Game::Utils::TaskCompletionSource<bool> refused;
        refused.SetResult(false);
        return refused.GetTask();
    }
    mStarted = true;
    // Stored before the dependency check is requested, because OnActivated reads it and may run on
    // another thread.
    mParameters = std::move(parameters);
    Game::Utils::Task<bool> result = mResult.GetTask();
    // Without an SDK no callback ever sets mIsInitialized, so SendLog does not reach the null
    // pointer. Attribution is not started either.
    if (!mSdk) {
        Fail("there is no analytics SDK");
        return result;
    }
    if (mParameters) {
        // GetValue falls back on these defaults for a key the fetch did not bring.
        mSdk->SetRemoteConfigDefaults(mParameters->DefaultValues());
    }
    // Attribution starts before the dependency check answers, as it needs
    // nothing from the analytics SDK.
    mSdk->CheckAndFixDependencies([this](DependencyStatus status) { OnDependencies(status); });
    if (!attributionKey.empty() && mAttribution) {
        // Key, debug flag and app id are all in place before Init. The debug flag is only ever
        // switched on here, so without it the SDK keeps its own setting.
        mAttribution->SetDevKey(attributionKey);
        if (debug) {
            mAttribution->SetIsDebug(true);
        }
        mAttribution->SetAppId(androidAppId);
        mAttribution->Init(attributionKey, AttributionCallbacks);
    }
    return result;
}

void AnalyticsService::Fail(const std::string& reason) {
    Log::Error(std::string(ConfigTag) + "The remote configuration was not applied: " + reason);
    // TrySetResult, because a catch block can land here after its step has already completed the
    // task.
    mResult.TrySetResult(false);
}

void AnalyticsService::OnDependencies(DependencyStatus status) {
    // This runs on the SDK's thread, so an exception is turned into a false result here and does
    // not escape into the SDK. The two later steps do the same.
    try {
        if (status != DependencyStatus::Available) {
            {
                std::lock_guard lock(mLogMutex);
                mIsInitialized = false;
                // A flag of its own, since mIsInitialized being false also means "not ready yet",
                // when events must be kept.
                mDependenciesFailed = true;
                mLogBuffer.clear();
            }
            // Completed after the lock is released: a continuation running right here may log an
            // event, which takes mLogMutex.
            mResult.TrySetResult(false);
            Log::Error(std::string("[AnalyticsService] Could not resolve all analytics dependencies: ") +
                       std::string(EnumName(status)) + "; events are not sent this run");
            return;
        }
        {
            std::lock_guard lock(mLogMutex);
            Log::Info(std::string(MessagingTag) + "Sent analytics events..");
            for (const AnalyticsData& event : mLogBuffer) {
                // Handed straight to the SDK, as going through SendLog would lock mLogMutex a
                // second time on this thread, and it is not recursive.
                mSdk->LogEvent(event.Name(), ToSdkParameters(event.Parameters()));
            }
            mLogBuffer.clear();
            mIsInitialized = true;
        }
        Log::Info(std::string(MessagingTag) + "Setup messaging..");
        mSdk->SubscribeMessaging(
            [](const std::string&) {
                Log::Info(std::string(MessagingTag) + "Received a registration token");
            },
            [](const std::string& from) {
                Log::Info(std::string(MessagingTag) + "Received a new message from: " + from);
            });
        Log::Info(std::string(ConfigTag) + "Start fetch parameters..");
        mSdk->FetchAsync(0, [this](std::exception_ptr error) { OnFetched(std::move(error)); });
    } catch (...) {
        Fail(Describe(std::current_exception()));
    }
}

void AnalyticsService::OnFetched(std::exception_ptr error) {
    try {
        if (error) {
            Fail("the fetch failed: " + Describe(error));
            return;
        }
        Log::Info(std::string(ConfigTag) + "Parameters fetched..");
        mSdk->ActivateAsync([this](bool activated, std::exception_ptr failure) {
            OnActivated(activated, std::move(failure));
        });
    } catch (...) {
        Fail(Describe(std::current_exception()));
    }
}

void AnalyticsService::OnActivated(bool activated, std::exception_ptr error) {
    try {
        if (error) {
            Fail("the activation failed: " + Describe(error));
            return;
        }
        // False is no error: the loop below still runs and reads the values that are active.
        Log::Info(std::string(ConfigTag) + "Parameters activated " + (activated ? "True" : "False"));
        // With no parameters to apply, the start-up still completes with true.
        if (mParameters) {
            for (const std::string& name : mParameters->Parameters()) {
                const std::string text = mSdk->GetValue(name);
                Log::Info(std::string(ConfigTag) + "Fetched parameter '" + name + "' =" + text + ";");
                // A table the configuration refuses is logged there and the
                // built-in one stands; the keys after it still apply. A value
                // that is not even of its key's kind ends the application.
                const RemoteConfigParameters::SetResult set = mParameters->Set(name, text);
                if (set == RemoteConfigParameters::SetResult::ConversionFailed) {
                    Fail("'" + name + "' is not of its kind; it and the keys after it keep their defaults");
                    return;
                }
            }
        }
        mResult.TrySetResult(true);
    } catch (...) {
        Fail(Describe(std::current_exception()));
    }
}

AnalyticsData AnalyticsService::Log(std::string name) {
    // Nothing is sent yet; SendLog runs when the finished event is sent.
    return AnalyticsData(std::move(name), [this](const AnalyticsData& event) { SendLog(event); });
}

AnalyticsData AnalyticsService::Track(std::string name) {
    return AnalyticsData(std::move(name), [this](const AnalyticsData& event) { SendTrack(event); });
}

bool AnalyticsService::IsInitialized() const {
    std::lock_guard lock(mLogMutex);
    return mIsInitialized;
}

void AnalyticsService::SendLog(const AnalyticsData& event) {
    std::lock_guard lock(mLogMutex);
    // Tested before mIsInitialized, which is false after a failure too and would let the buffer
    // grow again.
    if (mDependenciesFailed) {
        return;
    }
    if (!mIsInitialized) {
        // The buffer keeps a copy, so the caller's event may go away before the SDK is ready.
        mLogBuffer.push_back(event);
        return;
    }
    // Still under the lock, so LogEvent must not log through this service in turn.
    mSdk->LogEvent(event.Name(), ToSdkParameters(event.Parameters()));
}

void AnalyticsService::SendTrack(const AnalyticsData& event) const {
    if (!mAttribution) {
        return;
    }
    std::map<std::string, std::string> values;
    for (const RemoteConfigParameter& parameter : event.Parameters()) {
        // A repeated name keeps its last value, and the map sorts by name, so the order of adding
        // is lost. ToSdkParameters keeps both duplicates and order.
        values[parameter.Name] = ToText(parameter.Value);
    }
    mAttribution->SendEvent(event.Name(), values);
}

std::vector<AnalyticsEvent::Parameter>
AnalyticsService::ToSdkParameters(const std::vector<RemoteConfigParameter>& list) {
    std::vector<AnalyticsEvent::Parameter> converted;
    converted.reserve(list.size());
    for (const RemoteConfigParameter& parameter : list) {
        // int is widened to 64 bits, so 7 stays an integer and does not become the text "7".
        if (const int* number = std::get_if<int>(&parameter.Value)) {
            converted.push_back({parameter.Name, static_cast<std::int64_t>(*number)});
        } else if (const float* real = std::get_if<float>(&parameter.Value)) {
            converted.push_back({parameter.Name, Widen(*real)});
        } else {
            converted.push_back({parameter.Name, ToText(parameter.Value)});
        }
    }
    return converted;
}

} // namespace Platform::Analytics
