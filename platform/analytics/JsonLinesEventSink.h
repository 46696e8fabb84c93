#pragma once

#include "platform/analytics/IAnalyticsEventSink.h"

#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>

namespace Platform::Analytics {

// Appends each event as one JSON line to a file in the data folder, flushed
// as it is written, so a developer can follow the game's reports with
// `tail -f`:
//   {"kind":"log","name":"box_dropped","params":{"coins_amount":"250",...}}
// When the file reaches `maxBytes` it is renamed to "<path>.1" (replacing the
// one before) and a new file begins, so the folder never grows without
// bound. The file is created 0600. A file that cannot be written is reported
// once; the game goes on without it.
class JsonLinesEventSink final : public IAnalyticsEventSink {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 4u * 1024u * 1024u;

    explicit JsonLinesEventSink(std::string path, std::uintmax_t maxBytes = DefaultMaxBytes);
    ~JsonLinesEventSink() override;
    JsonLinesEventSink(const JsonLinesEventSink&) = delete;
    JsonLinesEventSink& operator=(const JsonLinesEventSink&) = delete;

    void Write(const AnalyticsEvent& event) override;

    // One event as its line, without the line break.
    static std::string ToLine(const AnalyticsEvent& event);

private:
    bool OpenLocked();
    void RotateLocked();

    std::mutex mMutex;
    std::string mPath;
    std::uintmax_t mMaxBytes;
    std::FILE* mFile = nullptr;
    std::uintmax_t mSize = 0;
    bool mFailed = false;
};

} // namespace Platform::Analytics
