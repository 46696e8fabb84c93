#pragma once

#include "platform/analytics/AnalyticsEvent.h"

namespace Platform::Analytics {

// Where the desktop's stand-ins put the events a phone would send away:
// a file in the data folder, or memory in tests. Called from any thread.
class IAnalyticsEventSink {
public:
    virtual ~IAnalyticsEventSink() = default;
    virtual void Write(const AnalyticsEvent& event) = 0;
};

} // namespace Platform::Analytics
