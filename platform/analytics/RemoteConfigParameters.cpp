/*
 * Keeps a list of named settings and routes incoming text to the setter of the matching one. The
 * Add methods wrap a typed setter in one that takes the variant and pass it to Register, which
 * applies the default and stores the entry. Set later finds the entry by name, converts the text
 * to the kind of its default and runs the setter. All of this happens under one mutex that is not
 * recursive, and Close raises a flag under it that turns later values away.
 */
#include "platform/analytics/RemoteConfigParameters.h"

#include "framework/InvariantNumber.h"
#include "framework/Log.h"

#include <exception>
#include <optional>

namespace Platform::Analytics {

using Game::Utils::InvariantNumber;
using Game::Utils::Log;

namespace {

constexpr std::string_view Tag = "[ANALYTICS.CONFIG] ";

// The value in the kind of `like`, or nullopt.
std::optional<RemoteConfigParameters::Value> Convert(const RemoteConfigParameters::Value& like,
                                                     std::string_view text) {
    // The kind comes from the default alone and is never guessed from the text: with a default of
    // 3 the text 7 becomes the integer 7, with a default of 3.0f a float, and with a text default
    // it stays text.
    if (std::holds_alternative<int>(like)) {
        if (std::optional<int> value = InvariantNumber::ParseInt(text)) {
            return RemoteConfigParameters::Value(*value);
        }
        return std::nullopt;
    }
    if (std::holds_alternative<float>(like)) {
        if (std::optional<float> value = InvariantNumber::ParseFloat(text)) {
            return RemoteConfigParameters::Value(*value);
        }
        return std::nullopt;
    }
    // Every text is valid for this kind, an empty one included, so the conversion cannot fail
    // here.
    return RemoteConfigParameters::Value(std::string(text));
}

// The words complete the log message in Set, as in: Parameter 'x' is not an integer: 'abc'.
std::string_view KindName(const RemoteConfigParameters::Value& value) {
    if (std::holds_alternative<int>(value)) {
        return "an integer";
    }
    if (std::holds_alternative<float>(value)) {
        return "a number";
    }
    return "a text";
}

} // namespace

bool RemoteConfigParameters::AddInt(std::string name, std::function<void(int)> setter, int defaultValue) {
    // The get cannot meet another type: the wrapper receives either this int default or a value
    // that Convert made in the default's kind. The float and text versions rest on the same rule.
    return Register(std::move(name), defaultValue,
                    [setter = std::move(setter)](const Value& value) { setter(std::get<int>(value)); });
}

bool RemoteConfigParameters::AddFloat(std::string name, std::function<void(float)> setter,
                                      float defaultValue) {
    return Register(std::move(name), defaultValue,
                    [setter = std::move(setter)](const Value& value) { setter(std::get<float>(value)); });
}

bool RemoteConfigParameters::AddText(std::string name, std::function<void(const std::string&)> setter,
                                     std::string defaultValue) {
    return Register(
        std::move(name), std::move(defaultValue),
        [setter = std::move(setter)](const Value& value) { setter(std::get<std::string>(value)); });
}

bool RemoteConfigParameters::Register(std::string name, Value defaultValue,
                                      std::function<void(const Value&)> setter) {
    std::lock_guard lock(mMutex);
    // The search comes before the setter runs, so a duplicate cannot overwrite the first
    // registration's value with its own default.
    for (const Parameter& parameter : mSetters) {
        if (parameter.Name == name) {
            Log::Error(std::string(Tag) + "Parameter '" + name + "' is registered twice; the first stays");
            return false;
        }
    }
    // Runs before the moves below, which would leave the setter and the default empty. If it
    // throws, nothing has been stored and the exception reaches the code that registers.
    setter(defaultValue);
    mSetters.push_back({std::move(name), std::move(defaultValue), std::move(setter)});
    return true;
}

// Gives the defaults as registered even after Set has applied other values, because Set hands a
// new value to the setter and leaves the entry as it was. The result is a copy, so the caller can
// use it without the lock.
std::vector<std::pair<std::string, RemoteConfigParameters::Value>>
RemoteConfigParameters::DefaultValues() const {
    std::lock_guard lock(mMutex);
    std::vector<std::pair<std::string, Value>> values;
    values.reserve(mSetters.size());
    for (const Parameter& parameter : mSetters) {
        values.emplace_back(parameter.Name, parameter.Default);
    }
    return values;
}

std::vector<std::string> RemoteConfigParameters::Parameters() const {
    std::lock_guard lock(mMutex);
    std::vector<std::string> names;
    names.reserve(mSetters.size());
    for (const Parameter& parameter : mSetters) {
        names.push_back(parameter.Name);
    }
    return names;
}

RemoteConfigParameters::SetResult RemoteConfigParameters::Set(std::string_view name, std::string_view text) {
    std::lock_guard lock(mMutex);
    // Tested before the name is looked up, so after Close even an unknown name gives Closed and
    // not UnknownName.
    if (mClosed) {
        Log::Warning(std::string(Tag) + "Dropped the late value of '" + std::string(name) +
                     "': start-up no longer waits for remote values");
        return SetResult::Closed;
    }
    for (const Parameter& parameter : mSetters) {
        if (parameter.Name != name) {
            continue;
        }
        // Converted before the setter is touched, so a text of the wrong kind leaves the current
        // value in force.
        std::optional<Value> value = Convert(parameter.Default, text);
        if (!value) {
            Log::Error(std::string(Tag) + "Parameter '" + parameter.Name + "' is not " +
                       std::string(KindName(parameter.Default)) + ": '" + std::string(text) + "'");
            return SetResult::ConversionFailed;
        }
        // A setter refuses a value by throwing. Catching it here turns the refusal into a result,
        // so the caller can go on with the next key; whatever the setter changed before it threw
        // stays changed.
        try {
            parameter.Setter(*value);
        } catch (const std::exception& error) {
            Log::Error(std::string(Tag) + "Parameter '" + parameter.Name + "' was rejected: " + error.what());
            return SetResult::SetterFailed;
        }
        return SetResult::Applied;
    }
    return SetResult::UnknownName;
}

void RemoteConfigParameters::Close() {
    std::lock_guard lock(mMutex);
    // Only Set looks at this flag; the defaults and names can still be read afterwards.
    mClosed = true;
}

bool RemoteConfigParameters::IsClosed() const {
    std::lock_guard lock(mMutex);
    return mClosed;
}

std::string_view ToString(RemoteConfigParameters::SetResult result) {
    switch (result) {
    case RemoteConfigParameters::SetResult::Applied:
        return "Applied";
    case RemoteConfigParameters::SetResult::UnknownName:
        return "UnknownName";
    case RemoteConfigParameters::SetResult::ConversionFailed:
        return "ConversionFailed";
    case RemoteConfigParameters::SetResult::SetterFailed:
        return "SetterFailed";
    case RemoteConfigParameters::SetResult::Closed:
        return "Closed";
    }
    // Reached only by a number outside the enumeration. The switch has no default label, so a
    // compiler can warn when a new enumerator is not handled.
    return "?";
}

} // namespace Platform::Analytics
