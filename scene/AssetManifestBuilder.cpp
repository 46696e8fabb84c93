/*
 * Turns the configuration tables into one list per kind of picture or sound. Buildings and ships
 * carry their place in table order together with the total, counted per city for buildings and
 * over the whole table for ships. City values are mapped through ThemeOf, and rows it gives no
 * theme are left out.
 */
#include "scene/AssetManifestBuilder.h"

#include "core/config/ServiceConf.h"
#include "core/models/ModelPacking.h"
#include "framework/Log.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Game::Scenes {

namespace {

using Assets::AssetManifest;
using Assets::CityTheme;

// There is no default case: ComingSoon and a value outside the listed ones both reach nullopt,
// which the callers take as nothing to draw.
std::optional<CityTheme> ThemeOf(Config::City city) {
    switch (city) {
    case Config::City::NewYork:
        return CityTheme::NewYork;
    case Config::City::London:
        return CityTheme::London;
    case Config::City::Tokyo:
        return CityTheme::Tokyo;
    case Config::City::ComingSoon:
        break;
    }
    return std::nullopt;
}

void AddBuildings(const std::vector<Models::ModelBuilding>& ladder, AssetManifest& manifest) {
    // Counted in a pass of its own, because each entry needs its city's final total, which the
    // first row cannot know yet. With three London rows the entries get places 0, 1, 2 and a total
    // of 3 each, even if other cities' rows lie between them.
    std::map<Config::City, int> levels;
    for (const Models::ModelBuilding& row : ladder) {
        ++levels[row.City];
    }
    std::map<Config::City, int> placed;
    for (const Models::ModelBuilding& row : ladder) {
        const std::optional<CityTheme> theme = ThemeOf(row.City);
        if (!theme) {
            Utils::Log::Warning("[AssetManifestBuilder] building '" + row.Name +
                                "' belongs to no drawn city; skipped");
            continue;
        }
        manifest.Buildings.push_back({row.SpriteBuilding, row.SpriteShadow, row.SpriteBuildingUI,
                                      row.SpriteLocked, *theme, placed[row.City]++, levels[row.City]});
    }
}

void AddPlots(const std::vector<Models::ModelField>& fields, AssetManifest& manifest) {
    // Rows share sprites, and an unavailable row names a sprite in every
    // column although it only ever shows one. A name takes the look of the
    // strongest column it appears in: unavailable, then locked, then free.
    std::set<std::string> named;
    // Only the first call for a name adds an entry, so the order of the three loops is the
    // ranking: a sprite that is SpriteUnavailable in one row and SpriteAvailable in another comes
    // out once, as Unavailable. Merging the loops would let row order decide.
    const auto add = [&](const std::string& sprite, AssetManifest::PlotLook look) {
        if (!sprite.empty() && named.insert(sprite).second) {
            manifest.Plots.push_back({sprite, look});
        }
    };
    for (const Models::ModelField& field : fields) {
        add(field.SpriteUnavailable, AssetManifest::PlotLook::Unavailable);
    }
    for (const Models::ModelField& field : fields) {
        add(field.SpriteLocked, AssetManifest::PlotLook::Locked);
    }
    for (const Models::ModelField& field : fields) {
        add(field.SpriteAvailable, AssetManifest::PlotLook::Free);
    }
}

} // namespace

AssetManifest AssetManifestBuilder::FromConfiguration(const Services::ServiceConf& conf) {
    AssetManifest manifest;
    AddBuildings(conf.ModelBuildings(), manifest);
    AddPlots(conf.ModelFields(), manifest);
    manifest.Boxes = {
        {std::string(Models::ModelPacking::SpritePackingUsual), AssetManifest::BoxLook::Cardboard},
        {std::string(Models::ModelPacking::SpritePackingShop), AssetManifest::BoxLook::Gift}};
    const std::vector<Models::ModelShip>& ships = conf.ModelShips();
    for (std::size_t i = 0; i < ships.size(); ++i) {
        manifest.Ships.push_back(
            {ships[i].UISprite, ships[i].GameSprite, static_cast<int>(i), static_cast<int>(ships.size())});
    }
    for (const std::shared_ptr<Models::ModelCity>& city : conf.ModelCities()) {
        const std::optional<CityTheme> theme = ThemeOf(city->CityAlias);
        // Cities without a theme are dropped without the warning that buildings get.
        if (theme) {
            manifest.Cities.push_back(
                {*theme, city->SpriteForMap, city->SpriteUILocked, city->SpriteBackground});
        }
    }
    for (const Platform::SoundPlayer::Sound& sound : conf.Sounds()) {
        manifest.Sounds.push_back({sound.Name, sound.Resource()});
    }
    return manifest;
}

} // namespace Game::Scenes
