/*
 * Gathers an event's name and parameters and, on Sent, hands the whole event to the action it was
 * built with.
 */
#include "platform/analytics/AnalyticsData.h"

#include <utility>

namespace Platform::Analytics {

AnalyticsData::AnalyticsData(std::string name, SendAction onSent)
    : mName(std::move(name)), mOnSent(std::move(onSent)) {}

AnalyticsData& AnalyticsData::Add(std::string name, RemoteConfigParameter::Variant value) {
    mParameters.push_back({std::move(name), std::move(value)});
    // Returns this same event, so calls can be chained up to Sent.
    return *this;
}

AnalyticsData& AnalyticsData::Add(RemoteConfigParameter parameter) {
    mParameters.push_back(std::move(parameter));
    return *this;
}

void AnalyticsData::Sent() const {
    if (mOnSent) {
        mOnSent(*this);
    }
}

} // namespace Platform::Analytics
