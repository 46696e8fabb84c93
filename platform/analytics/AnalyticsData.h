#pragma once

#include "platform/analytics/RemoteConfigParameter.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform::Analytics {

// One event under construction: a name and its parameters in the order they
// were added (a name may come twice). The service that made it says where it
// goes; nothing is sent until Sent, and an event may be sent more than once.
class AnalyticsData {
public:
    using SendAction = std::function<void(const AnalyticsData&)>;

    AnalyticsData(std::string name, SendAction onSent);

    AnalyticsData& Add(std::string name, RemoteConfigParameter::Variant value);
    AnalyticsData& Add(RemoteConfigParameter parameter);
    // Runs the send action with this event; none set: nothing happens.
    void Sent() const;

    const std::string& Name() const { return mName; }
    const std::vector<RemoteConfigParameter>& Parameters() const { return mParameters; }

private:
    std::string mName;
    std::vector<RemoteConfigParameter> mParameters;
    SendAction mOnSent;
};

} // namespace Platform::Analytics
