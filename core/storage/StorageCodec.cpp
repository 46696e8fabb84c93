#include "core/storage/StorageCodec.h"

namespace Game::Services::Storage {

namespace {

// The store reads an entry of another kind as the default it is given, so
// asking twice with different defaults tells a stored value from a kind that
// does not match: only a mismatch gives back each default in turn.
template <class V, class Get>
std::optional<V> Entry(Get get, V one, V other, ReadReport& report, const char* kind) {
    const V first = get(one);
    if (first == one && get(other) == other) {
        report.Refuse(std::string("it is not stored as ") + kind);
        return std::nullopt;
    }
    return first;
}

// A damaged entry can be anything, also megabytes of it; the log gets its start.
std::string Quoted(const std::string& text) {
    constexpr std::size_t shown = 40;
    return "\"" + (text.size() > shown ? text.substr(0, shown) + "..." : text) + "\"";
}

std::optional<int> Integer(const Engine::IPreferenceStore& store, const std::string& key,
                           ReadReport& report) {
    return Entry<int>([&](int d) { return store.GetInt(key, d); }, 0, 1, report, "an integer");
}

// The text entry read as a value by `parse`, refused with "<text> is not <what>".
template <class V, class Parse>
std::optional<V> Parsed(const Engine::IPreferenceStore& store, const std::string& key, ReadReport& report,
                        Parse parse, const char* what) {
    const std::optional<std::string> text = StorageCodec<std::string>::Read(store, key, report);
    if (!text) {
        return std::nullopt;
    }
    std::optional<V> value = parse(*text);
    if (!value) {
        report.Refuse(Quoted(*text) + " is not " + what);
    }
    return value;
}

} // namespace

void StorageCodec<int>::Write(Engine::IPreferenceStore& store, const std::string& key, const int& value) {
    store.SetInt(key, value);
}

std::optional<int> StorageCodec<int>::Read(const Engine::IPreferenceStore& store, const std::string& key,
                                           ReadReport& report) {
    return Integer(store, key, report);
}

void StorageCodec<bool>::Write(Engine::IPreferenceStore& store, const std::string& key, const bool& value) {
    store.SetInt(key, value ? 1 : 0);
}

std::optional<bool> StorageCodec<bool>::Read(const Engine::IPreferenceStore& store, const std::string& key,
                                             ReadReport& report) {
    const std::optional<int> number = Integer(store, key, report);
    if (!number) {
        return std::nullopt;
    }
    return *number != 0;
}

void StorageCodec<float>::Write(Engine::IPreferenceStore& store, const std::string& key, const float& value) {
    store.SetFloat(key, value);
}

std::optional<float> StorageCodec<float>::Read(const Engine::IPreferenceStore& store, const std::string& key,
                                               ReadReport& report) {
    return Entry<float>([&](float d) { return store.GetFloat(key, d); }, 0.f, 1.f, report, "a number");
}

void StorageCodec<std::string>::Write(Engine::IPreferenceStore& store, const std::string& key,
                                      const std::string& value) {
    store.SetString(key, value);
}

std::optional<std::string> StorageCodec<std::string>::Read(const Engine::IPreferenceStore& store,
                                                           const std::string& key, ReadReport& report) {
    std::optional<std::string> text = Entry<std::string>(
        [&](const std::string& d) { return store.GetString(key, d); }, "", "?", report, "text");
    if (text && text->size() > LongestText) {
        report.Refuse("it is " + std::to_string(text->size()) + " bytes long, far more than the game saves");
        return std::nullopt;
    }
    return text;
}

void StorageCodec<Utils::BigInteger>::Write(Engine::IPreferenceStore& store, const std::string& key,
                                            const Utils::BigInteger& value) {
    store.SetString(key, value.ToString());
}

std::optional<Utils::BigInteger> StorageCodec<Utils::BigInteger>::Read(const Engine::IPreferenceStore& store,
                                                                       const std::string& key,
                                                                       ReadReport& report) {
    // An empty or damaged balance must not read as 0 coins: the player's
    // default (the start balance) stays instead.
    return Parsed<Utils::BigInteger>(
        store, key, report, [](const std::string& text) { return Utils::BigInteger::Parse(text); },
        "a whole number");
}

void StorageCodec<Utils::DateTime>::Write(Engine::IPreferenceStore& store, const std::string& key,
                                          const Utils::DateTime& value) {
    store.SetString(key, value.ToInvariantString());
}

std::optional<Utils::DateTime> StorageCodec<Utils::DateTime>::Read(const Engine::IPreferenceStore& store,
                                                                   const std::string& key,
                                                                   ReadReport& report) {
    // A damaged "SaveTime" must not read as year 1: that would be an absence
    // of two thousand years, paid out as offline income.
    return Parsed<Utils::DateTime>(
        store, key, report, [](const std::string& text) { return Utils::DateTime::ParseInvariant(text); },
        "a date and time");
}

void StorageCodec<Utils::TimeSpan>::Write(Engine::IPreferenceStore& store, const std::string& key,
                                          const Utils::TimeSpan& value) {
    store.SetString(key, value.ToString());
}

std::optional<Utils::TimeSpan> StorageCodec<Utils::TimeSpan>::Read(const Engine::IPreferenceStore& store,
                                                                   const std::string& key,
                                                                   ReadReport& report) {
    return Parsed<Utils::TimeSpan>(
        store, key, report, [](const std::string& text) { return Utils::TimeSpan::Parse(text); },
        "a time span");
}

} // namespace Game::Services::Storage
