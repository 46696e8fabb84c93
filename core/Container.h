#pragma once

#include "framework/ShortTypeName.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Game {

// The registry the composition root wires the game through. Every entry is a
// singleton filed under a string key: a typed entry under its type's short
// name, a named entry under its explicit key. Main thread only.
class Container {
public:
    template <class T> using Factory = std::function<std::shared_ptr<T>(Container&)>;

    // Creates a T now and files it under T's short name.
    template <class T> Container& Register() { return Register<T>(ShortTypeName<T>(), std::make_shared<T>()); }

    // Creates a T now and files it under `name`.
    template <class T> Container& Register(std::string name) {
        return Register<T>(std::move(name), std::make_shared<T>());
    }

    // Files an object made by the caller (for types without a parameterless constructor).
    template <class T> Container& Register(std::string name, std::shared_ptr<T> instance) {
        Entry entry;
        entry.Instance = std::move(instance);
        entry.HasInstance = true;
        mResolvers[std::move(name)] = std::move(entry);
        return *this;
    }

    // Files a factory under T's short name; it runs on the first resolve.
    template <class T> Container& Register(Factory<T> onRegister) {
        return Register<T>(ShortTypeName<T>(), std::move(onRegister));
    }

    // Files a factory under `name`; it runs on the first resolve.
    template <class T> Container& Register(std::string name, Factory<T> onRegister) {
        Entry entry;
        entry.OnRegister = [f = std::move(onRegister)](Container& c) -> std::any {
            std::shared_ptr<T> made = f(c);
            if (!made) {
                return {};
            }
            return made;
        };
        mResolvers[std::move(name)] = std::move(entry);
        return *this;
    }

    // The entry under T's short name; nothing (and a warning) when absent.
    template <class T> std::shared_ptr<T> Resolve() { return Get<T>(ShortTypeName<T>(), "Can't resolve "); }

    // The entry under `name`; nothing (and a warning) when absent.
    template <class T> std::shared_ptr<T> Resolve(const std::string& name) {
        return Get<T>(name, "Can't get param ");
    }

    // Throws std::bad_any_cast when the entry holds another type.
    template <class T> static std::shared_ptr<T> Cast(const std::any& value) {
        return std::any_cast<std::shared_ptr<T>>(value);
    }

    template <class T> static std::string ShortTypeName() { return Utils::ShortTypeName<T>::Get(); }

    // The keys of the entries made by their factories, in the order the
    // factories started: the object graph's creation order, which decides
    // what each service sees when it is made (pause subscribers, the city
    // active at that moment).
    const std::vector<std::string>& CreationOrder() const { return mCreationOrder; }

private:
    struct Entry {
        std::any Instance;
        bool HasInstance = false;
        bool Resolving = false;
        std::function<std::any(Container&)> OnRegister;
    };

    template <class T> std::shared_ptr<T> Get(const std::string& key, const char* missingText) {
        const std::any* value = ResolveUntyped(key, missingText);
        if (value == nullptr || !value->has_value()) {
            return nullptr;
        }
        return Cast<T>(*value);
    }

    // Runs a factory on first use. Returns null when the key is absent.
    const std::any* ResolveUntyped(const std::string& key, const char* missingText);

    std::unordered_map<std::string, Entry> mResolvers;
    std::vector<std::string> mCreationOrder;
};

} // namespace Game
