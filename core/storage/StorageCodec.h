#pragma once

#include "core/storage/StoredJson.h"
#include "engine/IPreferenceStore.h"
#include "framework/BigInteger.h"
#include "framework/DateTime.h"
#include "framework/TimeSpan.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Game::Services::Storage {

// How a value of type T is kept under one key of the preference store. Read
// is asked only when the key exists; it gives nothing, with `why` set, for an
// entry that cannot be read as T (the wrong kind, text that does not parse,
// a number out of range).
//
// The primary template is for records: the JSON envelope around the record's
// own to_json / from_json (nlohmann's convention, found next to the record's
// type), so a service state joins the save by declaring those two.
template <class T> struct StorageCodec {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const T& value) {
        store.SetString(key, StoredJson::Write(key, [&value](nlohmann::json& out) { to_json(out, value); }));
    }
    static std::optional<T> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                 std::string& why) {
        T value{};
        const StoredJson::Take take = [&value](const nlohmann::json& in) { from_json(in, value); };
        if (!StoredJson::Read(store.GetString(key), key, take, why)) {
            return std::nullopt;
        }
        return value;
    }
};

// Lists of records: a JSON array of the elements' own forms.
template <class E> struct StorageCodec<std::vector<E>> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const std::vector<E>& values) {
        const StoredJson::FillAt fill = [&values](nlohmann::json& out, std::size_t i) {
            to_json(out, values[i]);
        };
        store.SetString(key, StoredJson::WriteArray(key, values.size(), fill));
    }
    static std::optional<std::vector<E>> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                              std::string& why) {
        std::vector<E> values;
        const StoredJson::Take take = [&values](const nlohmann::json& in) {
            from_json(in, values.emplace_back());
        };
        if (!StoredJson::ReadArray(store.GetString(key), key, take, why)) {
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
                                 std::string& why) {
        using Underlying = std::underlying_type_t<T>;
        const std::optional<std::int64_t> number = StoredJson::ReadInteger(store.GetString(key), key, why);
        if (!number) {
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
            why = "its value " + std::to_string(*number) + " is not one of its kind";
            return std::nullopt;
        }
        return value;
    }
};

// The plain kinds. Numbers and flags are integer entries (a flag is 1 or 0,
// read as "not 0"); text is itself; a big integer is its decimal digits; a
// date-time the invariant "MM/dd/yyyy HH:mm:ss" (to the second); a time span
// the constant form "[-][d.]hh:mm:ss[.fffffff]".
template <> struct StorageCodec<int> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const int& value);
    static std::optional<int> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                   std::string& why);
};
template <> struct StorageCodec<bool> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const bool& value);
    static std::optional<bool> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                    std::string& why);
};
template <> struct StorageCodec<float> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const float& value);
    static std::optional<float> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                     std::string& why);
};
template <> struct StorageCodec<std::string> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const std::string& value);
    static std::optional<std::string> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                           std::string& why);
};
template <> struct StorageCodec<Utils::BigInteger> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key,
                      const Utils::BigInteger& value);
    static std::optional<Utils::BigInteger> Read(const Engine::IPreferenceStore& store,
                                                 const std::string& key, std::string& why);
};
template <> struct StorageCodec<Utils::DateTime> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const Utils::DateTime& value);
    static std::optional<Utils::DateTime> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                               std::string& why);
};
template <> struct StorageCodec<Utils::TimeSpan> {
    static void Write(Engine::IPreferenceStore& store, const std::string& key, const Utils::TimeSpan& value);
    static std::optional<Utils::TimeSpan> Read(const Engine::IPreferenceStore& store, const std::string& key,
                                               std::string& why);
};

} // namespace Game::Services::Storage
