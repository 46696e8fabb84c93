/*
 * Paints flat-coloured textures in memory and turns them into sprites under the names the model
 * tables use. Build goes through plots, buildings, packing boxes and city backgrounds in that
 * order. The first three are drawn by Tile and go into the atlas; the backgrounds go into the
 * resources under a path. One set of names covers both, so a repeated name is painted once and its
 * first look stays.
 */
#include "scene/PlaceholderArt.h"

#include "core/models/ModelPacking.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextureStore.h"
#include "scene/SceneLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

namespace Game::Scenes {

namespace {

// Textures are half the reference size: flat colour loses nothing.
constexpr float TextureScale = 0.5f;

// Clamping comes first so that a value outside 0..1 can't overflow the byte. Adding 0.5 rounds to
// the nearest: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Alpha is left alone, so a see-through colour gets an equally see-through edge.
Engine::Color Darker(Engine::Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// Hue in turns, saturation and value in 0..1.
Engine::Color FromHsv(float hue, float saturation, float value) {
    // Dropping the whole turns lets the hue run past 1, and h then picks one of six sectors of the
    // wheel.
    const float h = (hue - std::floor(hue)) * 6.0f;
    // c is the strongest channel's lead over the weakest, x the middle channel's lead, and m the
    // grey added to all three. Hue 0.08, saturation 0.55 and value 0.92 give h = 0.48, c = 0.506,
    // x = 0.243 and m = 0.414, so the colour is about (0.92, 0.66, 0.41).
    const float c = value * saturation;
    const float x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c;
        g = x;
    } else if (h < 2) {
        r = x;
        g = c;
    } else if (h < 3) {
        g = c;
        b = x;
    } else if (h < 4) {
        g = x;
        b = c;
    } else if (h < 5) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    return {r + m, g + m, b + m, 1.0f};
}

std::shared_ptr<const Engine::Sprite> Background(Engine::TextureStore& textures, const std::string& name,
                                                 const PlaceholderArt::CityPalette& palette) {
    // Sky above, the city's ground below: one light-to-dark step.
    const int width = 32;
    const int height = 57;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        // Rows count from the top.
        const Engine::Color c = static_cast<float>(y) < static_cast<float>(height) * PlaceholderArt::SkyShare
                                    ? palette.Sky
                                    : palette.Ground;
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = Channel(c.r);
            p[1] = Channel(c.g);
            p[2] = Channel(c.b);
            p[3] = 255;
        }
    }
    const Engine::TextureId id = textures.Register(name, width, height, std::move(pixels));
    // The last argument is pixels per unit. Dividing the texture's width by the reference screen's
    // width in units makes the sprite exactly as wide as that screen, however few pixels it has.
    return std::make_shared<const Engine::Sprite>(
        name, id, Engine::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
        static_cast<float>(width) / (SceneLayout::ReferenceResolution.x / SceneLayout::PixelsPerUnit));
}

} // namespace

// Cities without a case of their own share the default palette.
PlaceholderArt::CityPalette PlaceholderArt::PaletteOf(Config::City city) {
    switch (city) {
    case Config::City::London:
        return {{0.62f, 0.74f, 0.66f, 1.0f}, {0.44f, 0.52f, 0.47f, 1.0f}};
    case Config::City::Tokyo:
        return {{0.22f, 0.20f, 0.42f, 1.0f}, {0.36f, 0.24f, 0.46f, 1.0f}};
    default:
        return {{0.96f, 0.62f, 0.38f, 1.0f}, {0.45f, 0.52f, 0.62f, 1.0f}};
    }
}

std::shared_ptr<const Engine::Sprite> PlaceholderArt::Tile(Engine::TextureStore& textures,
                                                           const std::string& name, Engine::Vector2 size,
                                                           Engine::Color color, Engine::Vector2 pivot,
                                                           float cornerRadius) {
    // At least 4 pixels a side, so a tiny size still yields a valid texture.
    const int width = std::max(4, static_cast<int>(size.x * TextureScale));
    const int height = std::max(4, static_cast<int>(size.y * TextureScale));
    // The corner radius is a share of the shorter side: 0 gives square corners and 0.5 fully round
    // ends.
    const float radius = cornerRadius * static_cast<float>(std::min(width, height));
    const float rim = std::max(1.0f, static_cast<float>(std::min(width, height)) * 0.05f);
    const Engine::Color edge = Darker(color, 0.7f);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance inside the rounded rectangle's border.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // dx and dy tell how far the pixel's centre reaches into the bands of one radius along
            // the sides; both are 0 in the middle.
            const float dx = std::max({radius - px, px - (static_cast<float>(width) - radius), 0.0f});
            const float dy = std::max({radius - py, py - (static_cast<float>(height) - radius), 0.0f});
            const float outside = std::sqrt(dx * dx + dy * dy) - radius;
            const float inside =
                std::min({px, py, static_cast<float>(width) - px, static_cast<float>(height) - py});
            // In a corner this is the distance to the arc, elsewhere the distance to a side. On a
            // 100 by 100 texture with radius 25, the first pixel has dx = dy = 24.5, which is
            // 34.65 from the arc's centre, so its depth is -9.65 and it stays clear.
            const float depth = radius > 0.0f && (dx > 0.0f || dy > 0.0f) ? -outside : inside;
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
            if (depth <= 0.0f) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            const Engine::Color c = depth < rim ? edge : color;
            p[0] = Channel(c.r);
            p[1] = Channel(c.g);
            p[2] = Channel(c.b);
            // Alpha fades over the first pixel of depth, which smooths the outline: a depth of 0.5
            // gets half the colour's alpha.
            p[3] = Channel(c.a * std::min(1.0f, depth));
        }
    }
    const Engine::TextureId id = textures.Register(name, width, height, std::move(pixels));
    // The density is scaled with the texture, so the sprite keeps its intended size: 160 wide
    // becomes 80 pixels at half the pixels per unit.
    return std::make_shared<const Engine::Sprite>(
        name, id, Engine::Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
        SceneLayout::PixelsPerUnit * TextureScale, pivot);
}

std::shared_ptr<Engine::SpriteAtlas>
PlaceholderArt::Build(Engine::TextureStore& textures, Engine::Resources& resources, const Tables& tables) {
    auto atlas = std::make_shared<Engine::SpriteAtlas>("AtlasMega");
    std::set<std::string> made;
    auto add = [&](const std::string& name, Engine::Vector2 size, Engine::Color color, Engine::Vector2 pivot,
                   float corner) {
        // Empty names are skipped, and a name already in the set keeps the sprite it has.
        if (name.empty() || !made.insert(name).second) {
            return;
        }
        atlas->Add(*Tile(textures, name, size, color, pivot, corner));
    };

    // A name shared by several states takes the first state it is seen in;
    // the usable plots come first in the table.
    for (const Models::ModelField& field : tables.Fields) {
        add(field.SpriteAvailable, SceneLayout::PlotSize, PlotAvailable, {0.5f, 0.5f}, 0.25f);
        add(field.SpriteLocked, SceneLayout::PlotSize, PlotLocked, {0.5f, 0.5f}, 0.25f);
        add(field.SpriteUnavailable, SceneLayout::PlotSize, PlotUnavailable, {0.5f, 0.5f}, 0.25f);
    }

    // Buildings grow with their level within the city and turn round the
    // colour wheel, so two neighbouring levels never look alike.
    for (const Models::ModelBuilding& building : tables.Buildings) {
        // Finds the lowest level in the same city, so that step counts from 0 in each city
        // whatever its levels start at.
        int first = building.Level;
        for (const Models::ModelBuilding& other : tables.Buildings) {
            if (other.City == building.City) {
                first = std::min(first, other.Level);
            }
        }
        const int step = building.Level - first;
        // The width cycles through 160 to 210 every six steps while the height grows until it is
        // capped at 560. Step 7 gives 170 by 366; step 14 would reach 562 and is cut to 560.
        const Engine::Vector2 size{160.0f + 10.0f * static_cast<float>(step % 6),
                                   std::min(170.0f + 28.0f * static_cast<float>(step), 560.0f)};
        const Engine::Color color = FromHsv(0.08f + 0.13f * static_cast<float>(step), 0.55f, 0.92f);
        // The base sits a little below the plot's centre.
        add(building.SpriteBuilding, size, color, {0.5f, 40.0f / size.y}, 0.12f);
        // The building's pivot is 40 above its base. With both sprites put on the same point, the
        // shadow reaches from 63 below it to 7 above, so it lies around that base.
        add(building.SpriteShadow, {size.x * 1.2f, 70.0f}, {0.0f, 0.0f, 0.0f, 0.3f}, {0.5f, 0.9f}, 0.5f);
        add(building.SpriteBuildingUI, size, color, {0.5f, 0.5f}, 0.12f);
    }

    add(std::string(Models::ModelPacking::SpritePackingUsual), {190.0f, 170.0f}, {0.76f, 0.56f, 0.34f, 1.0f},
        {0.5f, 0.3f}, 0.1f);
    add(std::string(Models::ModelPacking::SpritePackingShop), {190.0f, 170.0f}, {0.98f, 0.78f, 0.22f, 1.0f},
        {0.5f, 0.3f}, 0.1f);

    for (const std::shared_ptr<Models::ModelCity>& city : tables.Cities) {
        if (city == nullptr || city->SpriteBackground.empty()) {
            continue;
        }
        // The key includes the folder, so whoever loads a background has to ask for the same full
        // path. Cities that share a background get the palette of the first one in the table.
        const std::string path = "Sprites/" + city->SpriteBackground;
        if (made.insert(path).second) {
            resources.Register<Engine::Sprite>(path, Background(textures, path, PaletteOf(city->CityAlias)));
        }
    }
    return atlas;
}

} // namespace Game::Scenes
