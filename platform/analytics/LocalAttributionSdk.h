#pragma once

#include "platform/analytics/IAnalyticsEventSink.h"
#include "platform/analytics/IAttributionSdk.h"

#include <memory>

namespace Platform::Analytics {

// The desktop's attribution SDK: its events go to the sink beside the
// analytics events; nothing leaves the machine. The developer key is taken
// and never written anywhere.
class LocalAttributionSdk final : public IAttributionSdk {
public:
    explicit LocalAttributionSdk(std::shared_ptr<IAnalyticsEventSink> sink);

    void SetDevKey(const std::string& key) override;
    void SetIsDebug(bool debug) override;
    void SetAppId(const std::string& appId) override;
    void Init(const std::string& key, const std::string& callbackReceiver) override;
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    bool IsStarted() const { return mStarted; }
    const std::string& AppId() const { return mAppId; }
    bool IsDebug() const { return mDebug; }

private:
    std::shared_ptr<IAnalyticsEventSink> mSink;
    std::string mAppId;
    bool mDebug = false;
    bool mStarted = false;
};

} // namespace Platform::Analytics
