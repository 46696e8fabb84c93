/*
 * Turns each event into one line of JSON and appends it to a file that is opened at the first
 * write and moved aside once the next line would pass the size limit. Write builds the line before
 * it takes the mutex, then opens, rotates if needed, writes and flushes while holding it; the two
 * Locked helpers rely on their caller for that lock. A running byte count decides on rotation, so
 * the file is measured only when it is opened.
 */
#include "platform/analytics/JsonLinesEventSink.h"

#include "framework/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Platform::Analytics {

using Game::Utils::Log;

JsonLinesEventSink::JsonLinesEventSink(std::string path, std::uintmax_t maxBytes)
    : mPath(std::move(path)), mMaxBytes(maxBytes) {}

JsonLinesEventSink::~JsonLinesEventSink() {
    if (mFile != nullptr) {
        std::fclose(mFile);
    }
}

std::string JsonLinesEventSink::ToLine(const AnalyticsEvent& event) {
    // The ordered type keeps the parameters in the event's own order; a name that occurs twice
    // keeps its first place and takes the later value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsEvent::Parameter& parameter : event.Parameters) {
        std::visit([&](const auto& value) { params[parameter.Name] = value; }, parameter.Value);
    }
    nlohmann::ordered_json line;
    line["kind"] = event.Kind == AnalyticsEvent::Kinds::Track ? "track" : "log";
    line["name"] = event.Name;
    line["params"] = std::move(params);
    // Names and texts are the game's own, but a remote text may hold anything:
    // invalid UTF-8 is replaced rather than thrown.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonLinesEventSink::OpenLocked() {
    if (mFile != nullptr) {
        return true;
    }
    // One failed open is final: without this flag every later event would try again and log the
    // same error.
    if (mFailed) {
        return false;
    }
    const int descriptor = ::open(mPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    mFile = descriptor >= 0 ? ::fdopen(descriptor, "a") : nullptr;
    if (mFile == nullptr) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        mFailed = true;
        Log::Error("[Analytics] Cannot write the event file " + mPath + ": " + std::strerror(errno) +
                   "; events are not kept");
        return false;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(mPath, error);
    // A file left by an earlier run counts toward the limit, so the count starts at its present
    // size, or at zero if that cannot be read.
    mSize = error ? 0 : size;
    return true;
}

void JsonLinesEventSink::RotateLocked() {
    std::fclose(mFile);
    mFile = nullptr;
    std::error_code error;
    std::filesystem::rename(mPath, mPath + ".1", error);
    if (error) {
        Log::Warning("[Analytics] Could not move the full event file aside: " + error.message());
    }
    mSize = 0;
}

void JsonLinesEventSink::Write(const AnalyticsEvent& event) {
    const std::string line = ToLine(event) + "\n";
    std::lock_guard lock(mMutex);
    if (!OpenLocked()) {
        return;
    }
    // The test for a non-empty file lets a line longer than the whole limit go into a fresh file.
    // With a limit of 100, a size of 90 and a line of 20, the sum 110 is over, so the file rotates
    // and the new one holds 20.
    if (mSize > 0 && mSize + line.size() > mMaxBytes) {
        RotateLocked();
        if (!OpenLocked()) {
            return;
        }
    }
    std::fwrite(line.data(), 1, line.size(), mFile);
    std::fflush(mFile);
    mSize += line.size();
}

} // namespace Platform::Analytics
