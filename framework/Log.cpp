/*
 * Sends each line to the console, an optional file and the subscribed listeners. Write does its
 * sink output under the lock of one shared state, copies the listener pointers, and calls them
 * after unlocking. Subscribe returns a handle carrying a numeric id, and destroying or resetting
 * that handle removes the entry with that id.
 */
#include "framework/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <mutex>
#include <utility>
#include <vector>

namespace Game::Utils {

namespace {

struct ListenerEntry {
    int Id;
    // Shared, so the copy taken by Write keeps the callback alive if its entry is removed during
    // delivery.
    std::shared_ptr<Log::Listener> Callback;
};

// Everything the log keeps lives here, behind one lock.
struct LogState {
    std::mutex Mutex;
    std::vector<ListenerEntry> Listeners;
    // Starts at 1 because id 0 marks an empty Subscription, which Reset skips.
    int NextId = 1;
    std::shared_ptr<spdlog::logger> Console;
    std::shared_ptr<spdlog::logger> File;
    LogLevel ConsoleLevel = LogLevel::Info;

    LogState() {
        Console = std::make_shared<spdlog::logger>("quayvale", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        Console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        // Opens spdlog's own filter, which would otherwise drop debug lines; Write compares
        // against ConsoleLevel instead.
        Console->set_level(spdlog::level::debug);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return spdlog::level::debug;
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

void Unsubscribe(int id) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    std::erase_if(state.Listeners, [id](const ListenerEntry& e) { return e.Id == id; });
}

} // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "Debug";
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    }
    return "Info";
}

// The source is left with id 0, so its destructor does not remove the listener that moved here.
Log::Subscription::Subscription(Subscription&& other) noexcept : mId(std::exchange(other.mId, 0)) {}

Log::Subscription& Log::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Detaches the listener held so far; overwriting its id would leave that entry in the list
        // with no handle to remove it.
        Reset();
        mId = std::exchange(other.mId, 0);
    }
    return *this;
}

Log::Subscription::~Subscription() { Reset(); }

void Log::Subscription::Reset() {
    if (mId != 0) {
        Unsubscribe(std::exchange(mId, 0));
    }
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    std::vector<std::shared_ptr<Listener>> listeners;
    {
        std::lock_guard lock(state.Mutex);
        if (level >= state.ConsoleLevel) {
            // The "{}" makes the message an argument, so braces inside it are not parsed as a
            // format.
            state.Console->log(ToSpd(level), "{}", message);
        }
        if (state.File) {
            state.File->log(ToSpd(level), "{}", message);
            state.File->flush();
        }
        listeners.reserve(state.Listeners.size());
        for (const ListenerEntry& e : state.Listeners) {
            listeners.push_back(e.Callback);
        }
    }
    const std::string text(message);
    // The copy is fixed by now: a listener unsubscribed after it was taken can still receive this
    // line, and one added since does not.
    for (const std::shared_ptr<Listener>& listener : listeners) {
        (*listener)(level, text);
    }
}

Log::Subscription Log::Subscribe(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    const int id = state.NextId++;
    state.Listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return Subscription(id);
}

void Log::SetFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    // The old file is let go first, so if the new one can't be opened, file output stays off.
    state.File.reset();
    if (path.empty()) {
        return;
    }
    // The sink opens its file in the constructor, so the mask must be set before that: 0666 masked
    // with 077 gives 0600. A file that already exists keeps its mode.
    const mode_t old = umask(077);
    try {
        state.File = std::make_shared<spdlog::logger>(
            "quayvale-file", std::make_shared<spdlog::sinks::basic_file_sink_mt>(path));
        state.File->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
        state.File->set_level(spdlog::level::debug);
    } catch (const spdlog::spdlog_ex& e) {
        state.Console->error("[Log] Can't open log file {}: {}", path, e.what());
    }
    umask(old);
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.Mutex);
    state.ConsoleLevel = level;
}

} // namespace Game::Utils
