#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelCity.h"
#include "core/models/ModelField.h"
#include "engine/Color.h"
#include "engine/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Resources;
class Sprite;
class SpriteAtlas;
class TextureStore;
} // namespace Engine

namespace Game::Scenes {

// Flat stand-ins for the artwork until the generated atlas is built: a soft
// rounded tile per plot state, a block per building level that grows and
// changes colour with the level, the two boxes, a shadow, and one background
// per city in its palette. Every name the tables use gets a sprite, so the
// board reads; the real art replaces them by the same names.
class PlaceholderArt {
public:
    struct Tables {
        std::vector<Models::ModelField> Fields;
        std::vector<Models::ModelBuilding> Buildings;
        std::vector<std::shared_ptr<Models::ModelCity>> Cities;
    };

    // The atlas "AtlasMega" with the plots, buildings and boxes; the city
    // backgrounds are registered on `resources` as "Sprites/<name>".
    static std::shared_ptr<Engine::SpriteAtlas> Build(Engine::TextureStore& textures,
                                                      Engine::Resources& resources, const Tables& tables);

    // A rounded tile of one colour with a thin darker rim, `size` in
    // reference pixels; pivot as given (0..1).
    static std::shared_ptr<const Engine::Sprite> Tile(Engine::TextureStore& textures, const std::string& name,
                                                      Engine::Vector2 size, Engine::Color color,
                                                      Engine::Vector2 pivot = {0.5f, 0.5f},
                                                      float cornerRadius = 0.2f);

    // A city's background: sky over the top share of the screen, then its ground.
    struct CityPalette {
        Engine::Color Sky;
        Engine::Color Ground;
    };
    static constexpr float SkyShare = 0.3f;
    static CityPalette PaletteOf(Config::City city);

    // The colour a placeholder plot takes in each state, for the window check.
    static constexpr Engine::Color PlotAvailable{0.97f, 0.93f, 0.80f, 1.0f};
    static constexpr Engine::Color PlotLocked{0.62f, 0.62f, 0.64f, 1.0f};
    static constexpr Engine::Color PlotUnavailable{0.45f, 0.40f, 0.42f, 0.55f};
};

} // namespace Game::Scenes
