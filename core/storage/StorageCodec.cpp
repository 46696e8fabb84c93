#include "core/storage/StorageCodec.h"

namespace Game::Services::Storage {

namespace {

// The store reads an entry of another kind as the default it is given, so
// asking twice with different defaults tells a stored value from a kind that
// does not match: only a mismatch gives back each default in turn.
template <class V, class Get>
std::optional<V> Entry(Get get, V one, V other, std::string& why, const char* kind) {
    const V first = get(one);
    if (first == one && get(other) == other) {
        why = std::string("it is not stored as ") + kind;
        return std::nullopt;
    }
    return first;
}

std::optional<std::string> Text(const Engine::IPreferenceStore& store, const std::string& key,
                                std::string& why) {
    return Entry<std::string>([&](const std::string& d) { return store.GetString(key, d); }, "", "?", why,
                              "text");
}

// A damaged entry can be anything, also megabytes of it; the log gets its start.
std::string Quoted(const std::string& text) {
    constexpr std::size_t shown = 40;
    return "\"" + (text.size() > shown ? text.substr(0, shown) + "..." : text) + "\"";
}

std::optional<int> Integer(const Engine::IPreferenceStore& store, const std::string& key, std::string& why) {
    return Entry<int>([&](int d) { return store.GetInt(key, d); }, 0, 1, why, "an integer");
}

} // namespace

void StorageCodec<int>::Write(Engine::IPreferenceStore& store, const std::string& key, const int& value) {
    store.SetInt(key, value);
}

std::optional<int> StorageCodec<int>::Read(const Engine::IPreferenceStore& store, const std::string& key,
                                           std::string& why) {
    return Integer(store, key, why);
}

void StorageCodec<bool>::Write(Engine::IPreferenceStore& store, const std::string& key, const bool& value) {
    store.SetInt(key, value ? 1 : 0);
}

std::optional<bool> StorageCodec<bool>::Read(const Engine::IPreferenceStore& store, const std::string& key,
                                             std::string& why) {
    const std::optional<int> number = Integer(store, key, why);
    if (!number) {
        return std::nullopt;
    }
    return *number != 0;
}

void StorageCodec<float>::Write(Engine::IPreferenceStore& store, const std::string& key, const float& value) {
    store.SetFloat(key, value);
}

std::optional<float> StorageCodec<float>::Read(const Engine::IPreferenceStore& store, const std::string& key,
                                               std::string& why) {
    return Entry<float>([&](float d) { return store.GetFloat(key, d); }, 0.f, 1.f, why, "a number");
}

void StorageCodec<std::string>::Write(Engine::IPreferenceStore& store, const std::string& key,
                                      const std::string& value) {
    store.SetString(key, value);
}

std::optional<std::string> StorageCodec<std::string>::Read(const Engine::IPreferenceStore& store,
                                                           const std::string& key, std::string& why) {
    return Text(store, key, why);
}

void StorageCodec<Utils::BigInteger>::Write(Engine::IPreferenceStore& store, const std::string& key,
                                            const Utils::BigInteger& value) {
    store.SetString(key, value.ToString());
}

std::optional<Utils::BigInteger> StorageCodec<Utils::BigInteger>::Read(const Engine::IPreferenceStore& store,
                                                                       const std::string& key,
                                                                       std::string& why) {
    const std::optional<std::string> text = Text(store, key, why);
    if (!text) {
        return std::nullopt;
    }
    // An empty or damaged balance must not read as 0 coins: the player's
    // default (the start balance) stays instead.
    std::optional<Utils::BigInteger> value = Utils::BigInteger::Parse(*text);
    if (!value) {
        why = Quoted(*text) + " is not a whole number";
    }
    return value;
}

void StorageCodec<Utils::DateTime>::Write(Engine::IPreferenceStore& store, const std::string& key,
                                          const Utils::DateTime& value) {
    store.SetString(key, value.ToInvariantString());
}

std::optional<Utils::DateTime> StorageCodec<Utils::DateTime>::Read(const Engine::IPreferenceStore& store,
                                                                   const std::string& key, std::string& why) {
    const std::optional<std::string> text = Text(store, key, why);
    if (!text) {
        return std::nullopt;
    }
    // A damaged "SaveTime" must not read as year 1: that would be an absence
    // of two thousand years, paid out as offline income.
    std::optional<Utils::DateTime> value = Utils::DateTime::ParseInvariant(*text);
    if (!value) {
        why = Quoted(*text) + " is not a date and time";
    }
    return value;
}

void StorageCodec<Utils::TimeSpan>::Write(Engine::IPreferenceStore& store, const std::string& key,
                                          const Utils::TimeSpan& value) {
    store.SetString(key, value.ToString());
}

std::optional<Utils::TimeSpan> StorageCodec<Utils::TimeSpan>::Read(const Engine::IPreferenceStore& store,
                                                                   const std::string& key, std::string& why) {
    const std::optional<std::string> text = Text(store, key, why);
    if (!text) {
        return std::nullopt;
    }
    std::optional<Utils::TimeSpan> value = Utils::TimeSpan::Parse(*text);
    if (!value) {
        why = Quoted(*text) + " is not a time span";
    }
    return value;
}

} // namespace Game::Services::Storage
