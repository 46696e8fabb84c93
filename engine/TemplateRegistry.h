#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Scene;

// Object templates (the building view, list items, effects) are factories
// registered by name, not copies of a living object: a factory builds the
// object and its components afresh, so components need no cloning code and a
// template can never drift from what its factory says. scene/ registers them;
// resources and views instantiate them by name.
class TemplateRegistry {
public:
    // Builds the object in `scene` as the last child of `parent` (nullptr: a
    // root) and returns it.
    using Factory = std::function<GameObject&(Scene& scene, GameObject* parent)>;

    // A second registration under the same name replaces the first, with a
    // warning.
    void Register(std::string name, Factory factory);
    bool Has(std::string_view name) const;
    // The new object, or nullptr (and an error in the log) for an unknown
    // name or a factory that threw.
    GameObject* Instantiate(std::string_view name, Scene& scene, GameObject* parent = nullptr) const;
    // Every registered name, sorted, for tests that sweep them all.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> mFactories;
};

} // namespace Engine
