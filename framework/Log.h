#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Game::Utils {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view ToString(LogLevel level);

// The game's one log. Lines begin with a bracketed tag naming the class or area,
// for example "[Container] Can't resolve ServiceTasks". Safe to call from any
// thread; listeners are called on the thread that wrote the line, outside the
// log's lock, so a listener may itself log.
class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    // Keeps a listener attached for as long as it lives.
    class [[nodiscard]] Subscription {
    public:
        Subscription() = default;
        explicit Subscription(int id) : mId(id) {}
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();
        void Reset();

    private:
        int mId = 0;
    };

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    static Subscription Subscribe(Listener listener);

    // Also append every line to this file (created 0600). Empty path stops it.
    static void SetFile(const std::string& path);
    // Lines below this level are not written to the console (listeners get all).
    static void SetConsoleLevel(LogLevel level);
};

} // namespace Game::Utils
