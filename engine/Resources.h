#pragma once

#include "engine/TemplateRegistry.h"
#include "engine/TextAsset.h"
#include "framework/ShortTypeName.h"
#include "framework/Task.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

class GameObject;
class Scene;

// Everything the game loads by path, with no extension, the way it names
// things in code and data:
// - text (TextAsset) from files under the root folder: "Config/DefaultConfig"
//   is <root>/Config/DefaultConfig.json (or .txt);
// - sprites, materials and audio clips ("Sprites/…", "Materials/…",
//   "Sounds/…") from an in-memory registry the generated assets fill;
// - object templates ("ViewBuilding") from factories scene/ registers.
//
// A typed load of a missing path, or of a path that holds another type, gives
// nullptr and never throws. A path is relative, with '/' between plain names:
// an absolute one, a ".." or "." part, a backslash, or a file that resolves
// outside the root (through a link) is refused and logged.
class Resources {
public:
    // `root` is the game's resources/ folder.
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& Root() const { return mRoot; }

    // A second asset under the same path replaces the first, with a warning.
    template <class T> void Register(std::string path, std::shared_ptr<const T> asset) {
        Store(std::move(path), AssetKey<T>(), Game::Utils::ShortTypeName<T>::Get(),
              std::static_pointer_cast<const void>(std::move(asset)));
    }

    template <class T> std::shared_ptr<const T> Load(std::string_view path) const {
        if (!IsSafePath(path, "Load")) {
            return nullptr;
        }
        if (const Entry* entry = Find(path)) {
            if (entry->Type != AssetKey<T>()) {
                ReportWrongType(path, *entry, Game::Utils::ShortTypeName<T>::Get());
                return nullptr;
            }
            return std::static_pointer_cast<const T>(entry->Asset);
        }
        if constexpr (std::is_same_v<T, TextAsset>) {
            return ReadText(path);
        } else {
            ReportMissing(path, Game::Utils::ShortTypeName<T>::Get());
            return nullptr;
        }
    }

    std::shared_ptr<const TextAsset> LoadText(std::string_view path) const { return Load<TextAsset>(path); }

    // The same load as a task, for code written to await it; the task is
    // finished when it is returned.
    template <class T> Game::Utils::Task<std::shared_ptr<const T>> LoadAsync(std::string_view path) const {
        return Game::Utils::Task<std::shared_ptr<const T>>::FromResult(Load<T>(path));
    }

    // Assets live as long as something holds them, so there is nothing to unload.
    void UnloadUnusedAssets() {}

    TemplateRegistry& Templates() { return mTemplates; }
    const TemplateRegistry& Templates() const { return mTemplates; }
    // Builds the template as the last child of `parent`; nullptr when unknown.
    GameObject* Instantiate(std::string_view name, Scene& scene, GameObject* parent = nullptr) const {
        return mTemplates.Instantiate(name, scene, parent);
    }

    // Every registered path, sorted, for a data test to sweep.
    std::vector<std::string> RegisteredPaths() const;

private:
    // One address per asset type; works for types only declared here.
    template <class T> struct AssetTag { static constexpr char Key = 0; };
    template <class T> static const void* AssetKey() { return &AssetTag<std::remove_cv_t<T>>::Key; }

    struct Entry {
        const void* Type;
        std::string TypeName;
        std::shared_ptr<const void> Asset;
    };

    bool IsSafePath(std::string_view path, const char* call) const;
    void Store(std::string path, const void* type, std::string typeName, std::shared_ptr<const void> asset);
    const Entry* Find(std::string_view path) const;
    std::shared_ptr<const TextAsset> ReadText(std::string_view path) const;
    void ReportWrongType(std::string_view path, const Entry& entry, const std::string& wanted) const;
    void ReportMissing(std::string_view path, const std::string& wanted) const;

    std::filesystem::path mRoot;
    std::map<std::string, Entry, std::less<>> mAssets;
    TemplateRegistry mTemplates;
};

} // namespace Engine
