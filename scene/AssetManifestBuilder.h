#pragma once

#include "assets/AssetManifest.h"

namespace Game::Services {
class ServiceConf;
} // namespace Game::Services

namespace Game::Scenes {

// What the generated assets must draw and synthesise, read from the
// configuration tables: the building ladder (ModelBuildings, each row's
// place within its city counted in ladder order), the plots (ModelFields),
// the two packings (ModelPacking's sprite names), the ships (ModelShips),
// the cities (ModelCities; the city still in development has no pictures)
// and the sound table (Sounds). The scene hands the result to
// Assets::GeneratedAssets::Build.
class AssetManifestBuilder {
public:
    static Assets::AssetManifest FromConfiguration(const Services::ServiceConf& conf);
};

} // namespace Game::Scenes
