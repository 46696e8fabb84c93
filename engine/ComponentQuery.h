#pragma once

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Component;

// The type filter behind every GetComponent variant: components are matched by
// dynamic type, so asking for a base class finds its derived components too.
class ComponentQuery {
public:
    using List = std::span<const std::unique_ptr<Component>>;

    template <class T> static T* First(List components) {
        for (const std::unique_ptr<Component>& c : components) {
            if (T* match = dynamic_cast<T*>(c.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T> static void AppendAll(List components, std::vector<T*>& out) {
        for (const std::unique_ptr<Component>& c : components) {
            if (T* match = dynamic_cast<T*>(c.get())) {
                out.push_back(match);
            }
        }
    }
};

} // namespace Engine
