#pragma once

#include "platform/analytics/IAnalyticsEventSink.h"

#include <mutex>
#include <string>
#include <vector>

namespace Platform::Analytics {

// Keeps every event in memory, in the order written, for tests that check
// what the game reported. Safe to write from any thread.
class MemoryEventRecorder final : public IAnalyticsEventSink {
public:
    void Write(const AnalyticsEvent& event) override;

    std::vector<AnalyticsEvent> Events() const;
    // The names alone, in order; attribution events begin with "track:", as
    // "tutorial_complete" is the name of one of each kind.
    std::vector<std::string> Names() const;
    void Clear();

private:
    mutable std::mutex mMutex;
    std::vector<AnalyticsEvent> mEvents;
};

} // namespace Platform::Analytics
