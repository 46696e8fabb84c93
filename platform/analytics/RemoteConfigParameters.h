#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Analytics {

// The remote-configuration keys the game listens to, each with its default and
// the setter that applies a fetched value. The configuration registers its keys
// at construction; the analytics start-up hands the defaults to the SDK and
// then passes every fetched value, as text, to Set in registration order.
//
// The fetch completes on a worker thread while the main thread waits for it
// with a time-out. Set and Close take one lock and a setter runs under it, so
// once Close has returned no setter is running and none will run again: the
// main thread can read the configuration without racing a late value. A setter
// must not call back into the registry.
class RemoteConfigParameters {
public:
    using Value = std::variant<int, float, std::string>;

    enum class SetResult {
        Applied,
        UnknownName,      // not registered; nothing changed
        ConversionFailed, // the text is not a value of the key's kind
        SetterFailed,     // the setter rejected the value (a malformed table)
        Closed,           // arrived after Close; dropped
    };

    RemoteConfigParameters() = default;
    RemoteConfigParameters(const RemoteConfigParameters&) = delete;
    RemoteConfigParameters& operator=(const RemoteConfigParameters&) = delete;

    // Run the setter with the default at once, then register it under the
    // name. A name registered twice is a wiring fault: it is logged, the first
    // registration stays and false is returned.
    bool AddInt(std::string name, std::function<void(int)> setter, int defaultValue);
    bool AddFloat(std::string name, std::function<void(float)> setter, float defaultValue);
    bool AddText(std::string name, std::function<void(const std::string&)> setter, std::string defaultValue);

    // Every registered name with its default, in registration order.
    std::vector<std::pair<std::string, Value>> DefaultValues() const;
    // The registered names in registration order.
    std::vector<std::string> Parameters() const;

    // Converts the text to the key's kind without regard to the process locale
    // (InvariantNumber) and applies it. A failure is logged with the key; the
    // values applied before it stay.
    SetResult Set(std::string_view name, std::string_view text);

    // Stops accepting values: later Sets are dropped and logged. Waits for a
    // Set that is running on another thread.
    void Close();
    bool IsClosed() const;

private:
    struct Parameter {
        std::string Name;
        Value Default;
        std::function<void(const Value&)> Setter;
    };

    bool Register(std::string name, Value defaultValue, std::function<void(const Value&)> setter);

    mutable std::mutex mMutex;
    // Few keys: a list keeps registration order and a linear find is enough.
    std::vector<Parameter> mSetters;
    bool mClosed = false;
};

std::string_view ToString(RemoteConfigParameters::SetResult result);

} // namespace Platform::Analytics
