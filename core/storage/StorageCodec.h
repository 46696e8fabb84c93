#pragma once

#include "core/storage/ReadReport.h"
#include "core/storage/StoredJson.h"
#include "engine/IPreferenceStore.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/TimeSpan.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Game::Services::Storage {

// How a value of type T is kept under one key of the preference store. Read
// is asked only when the key exists; it gives nothing, with the report's
// refusal set, for an entry that cannot be read as T (the wrong kind, text
// that does not parse, a number out of range, far more text than the game
// ever saves), and it notes in the report the parts of a list it left out.
template <class T> struct StorageCodec;

// The plain kinds. Numbers and flags are integer entries (a flag is 1 or 0,
// read as "not 0"); text is itself; a big integer is its decimal digits; a
// date-time the invariant "MM/dd/yyyy HH:mm:ss" (to the second); a time span
// the constant form "[-][d.]hh:mm:ss[.fffffff]".
template <> struct StorageCodec<int> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const int& value);
    static std::optional<int> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                   ReadReport& report);
};
template <> struct StorageCodec<bool> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const bool& value);
    static std::optional<bool> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                    ReadReport& report);
};
template <> struct StorageCodec<float> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const float& value);
    static std::optional<float> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                     ReadReport& report);
};
// Every text entry of the save is read through here, the records' JSON too.
template <> struct StorageCodec<std::string> {
    // Far beyond anything the game writes (the world record with every
    // city's layout is a few kilobytes): longer is damage, and reading it
    // as a balance or a record would only cost the launch its time.
    static constexpr std::size_t LongestText = 1024 * 1024;

    static void Write(Engine::IPreferenceStore& store, const std::string& key, const std::string& value);
    static std::optional<std::string> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                           ReadReport& report);
};
template <> struct StorageCodec<Utils::BigInteger> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key,
                      const Utils::BigInteger& value);
    static std::optional<Utils::BigInteger> Read(const Engine::IPreferenceStore& store,
                                                 const std::string& key, ReadReport& report);
};
template <> struct StorageCodec<Utils::DateTime> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const Utils::DateTime& value);
    static std::optional<Utils::DateTime> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                               ReadReport& report);
};
template <> struct StorageCodec<Utils::TimeSpan> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const Utils::TimeSpan& value);
    static std::optional<Utils::TimeSpan> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                               ReadReport& report);
};

// The primary template is for records: the JSON envelope around the record's
// own to_json / from_json (nlohmann's convention, found next to the record's
// type), so a service state joins the save by declaring those two.
template <class T> struct StorageCodec {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const T& value) {
        store.SetString(key, StoredJson::Write(key, [&value](nlohmann::json& out) { to_json(out, value); }));
    }
    static std::optional<T> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                 ReadReport& report) {
        const std::optional<std::string> text = StorageCodec<std::string>::Read(store, key, report);
        if (!text) {
            return std::nullopt;
        }
        T value{};
        const StoredJson::Take take = [&value](const nlohmann::json& in) { from_json(in, value); };
        if (std::string why; !StoredJson::Read(*text, key, take, why)) {
            report.Refuse(why);
            return std::nullopt;
        }
        return value;
    }
};

// An element type whose list is read by position (element i belongs to
// level i) says so with `static constexpr bool ListedByPosition = true`: a
// damaged element then keeps its place, at its default, so that the ones
// after it stay where they belong. Other lists drop a damaged element.
template <class E>
concept ListedByPosition = E::ListedByPosition;

// Lists of records: a JSON array of the elements' own forms. An element that
// cannot be read is left out (or keeps its place, above) and noted in the
// report; the others load. An element type can read itself with the report
// at hand, to leave out parts of its own lists, by declaring
// `ReadSaved(const nlohmann::json&, E&, ReadReport&)` next to it.
template <class E> struct StorageCodec<std::vector<E>> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const std::vector<E>& values) {
        const StoredJson::FillAt fill = [&values](nlohmann::json& out, std::size_t i) {
            to_json(out, values[i]);
        };
        store.SetString(key, StoredJson::WriteArray(key, values.size(), fill));
    }
    static std::optional<std::vector<E>> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                              ReadReport& report) {
        const std::optional<std::string> text = StorageCodec<std::string>::Read(store, key, report);
        if (!text) {
            return std::nullopt;
        }
        std::vector<E> values;
        const StoredJson::Take take = [&values, &report](const nlohmann::json& in) {
            E element{};
            if constexpr (requires { ReadSaved(in, element, report); }) {
                ReadSaved(in, element, report);
            } else {
                from_json(in, element);
            }
            values.push_back(std::move(element));
        };
        const StoredJson::LeaveOut leaveOut = [&values, &report](std::size_t index, const std::string& why) {
            report.LeaveOut("element " + std::to_string(index) + ": " + why);
            if constexpr (ListedByPosition<E>) {
                values.emplace_back();
            }
        };
        if (std::string why; !StoredJson::ReadArray(*text, key, take, leaveOut, why)) {
            report.Refuse(why);
            return std::nullopt;
        }
        return values;
    }
};

// Enumerations: the envelope around their number. A number the enumeration
// does not declare is refused (when the type has an IsDefined next to it), so
// a damaged "CurrentCity" of 7 never reaches a service as a city.
template <class T>
requires std::is_enum_v<T>
struct StorageCodec<T> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const T& value) {
        store.SetString(key, StoredJson::WriteInteger(key, static_cast<std::int64_t>(value)));
    }
    static std::optional<T> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                 ReadReport& report) {
        using Underlying = std::underlying_type_t<T>;
        const std::optional<std::string> text = StorageCodec<std::string>::Read(store, key, report);
        if (!text) {
            return std::nullopt;
        }
        std::string why;
        const std::optional<std::int64_t> number = StoredJson::ReadInteger(*text, key, why);
        if (!number) {
            report.Refuse(why);
            return std::nullopt;
        }
        const bool fits = *number >= static_cast<std::int64_t>(std::numeric_limits<Underlying>::min()) &&
                          *number <= static_cast<std::int64_t>(std::numeric_limits<Underlying>::max());
        const T value = static_cast<T>(fits ? static_cast<Underlying>(*number) : Underlying{});
        bool defined = fits;
        if constexpr (requires { IsDefined(value); }) {
            defined = defined && IsDefined(value);
        }
        if (!defined) {
            report.Refuse("its value " + std::to_string(*number) + " is not one of its kind");
            return std::nullopt;
        }
        return value;
    }
};

} // namespace Game::Services::Storage
