/*
 * Collects events under a mutex and hands them back as copies, so a caller can go through a result
 * while other threads keep writing.
 */
#include "platform/analytics/MemoryEventRecorder.h"

namespace Platform::Analytics {

void MemoryEventRecorder::Write(const AnalyticsEvent& event) {
    std::lock_guard lock(mMutex);
    mEvents.push_back(event);
}

std::vector<AnalyticsEvent> MemoryEventRecorder::Events() const {
    std::lock_guard lock(mMutex);
    return mEvents;
}

std::vector<std::string> MemoryEventRecorder::Names() const {
    // Held through the loop, since a concurrent Write could reallocate the vector being read.
    std::lock_guard lock(mMutex);
    std::vector<std::string> names;
    names.reserve(mEvents.size());
    for (const AnalyticsEvent& event : mEvents) {
        names.push_back(event.Kind == AnalyticsEvent::Kinds::Track ? "track:" + event.Name : event.Name);
    }
    return names;
}

void MemoryEventRecorder::Clear() {
    std::lock_guard lock(mMutex);
    mEvents.clear();
}

} // namespace Platform::Analytics
