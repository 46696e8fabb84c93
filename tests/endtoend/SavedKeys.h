#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class IPreferenceStore;
}

namespace Testing {

class GameRig;

// What the store holds under every key of the game's save, as a player's
// disk would show it: each key read as each of the store's three kinds, so
// two snapshots are equal only when every key holds the same value.
class SavedKeys {
public:
    struct Value {
        bool Held = false;
        int Int = 0;
        float Float = 0.0f;
        std::string Text;
        bool operator==(const Value&) const = default;
    };

    // The keys the running game saves, in their order.
    static std::vector<std::string> Of(GameRig& rig);
    static SavedKeys Take(const Engine::IPreferenceStore& store, const std::vector<std::string>& keys);

    std::size_t Count() const { return mValues.size(); }
    // The bytes of the values, every key together.
    std::size_t Bytes() const;
    // The keys the store does not hold.
    std::vector<std::string> Missing() const;
    // A line for every key whose value differs from `other`'s, but the keys
    // in `except`.
    std::vector<std::string> Differences(const SavedKeys& other, const std::vector<std::string>& except = {}) const;
    const Value& At(const std::string& key) const { return mValues.at(key); }

private:
    // Whether two texts of a service state hold the same state, though
    // written in another order (the lines tell what differs that may not).
    static bool SameState(const std::string& key, const Value& mine, const Value& theirs,
                          std::vector<std::string>& lines);

    std::map<std::string, Value> mValues;
};

} // namespace Testing
