// Every sprite, material, background and sound the shipped configuration and
// the game's code name exists once the generated assets are built from the
// manifest the composition root fills: a renamed row or a new table entry
// without its art fails here rather than as an empty picture in play.
#include "assets/GeneratedAssets.h"
#include "assets/SpriteNames.h"
#include "scene/AssetManifestBuilder.h"
#include "core/config/ServiceConf.h"
#include "core/models/ModelPacking.h"
#include "core/models/MusicType.h"
#include "core/models/SoundType.h"
#include "engine/AudioClip.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextureStore.h"
#include "support/SourceResources.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using Game::Assets::AssetManifest;
using Game::Assets::CityTheme;
using Game::Services::ServiceConf;

// Builds the game's picture and sound data once for the whole suite, then checks that what the
// configuration and the code name can be found in it. The production configuration fills a
// manifest, and the manifest, the texture store and the shipped resources go into building the
// atlas. Every test shares these static objects and so should only read them. Sprite names are
// looked up through one helper, while backgrounds, materials and clips are loaded from the
// resources directly.
class AssetDataTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Leaving early keeps Conf null, which SetUp takes as the sign to skip each test instead
        // of failing it.
        if (Testing::SourceResources::Root().empty()) {
            return;
        }
        ServiceConf::CreateResult result = ServiceConf::Create(Game::Services::Environment::Production, 1,
                                                               Testing::SourceResources::LoadText);
        // A failed ASSERT returns from this function, so the steps below never dereference a
        // configuration that was not created.
        ASSERT_TRUE(result.Ok()) << result.Error;
        Conf = std::move(result.Conf);
        // The order matters from here: the manifest is read out of Conf, and Build dereferences
        // the manifest, the store and the resources, so all three must exist before it runs.
        Manifest = std::make_unique<AssetManifest>(Game::Scenes::AssetManifestBuilder::FromConfiguration(*Conf));
        Textures = std::make_unique<Engine::TextureStore>();
        Shipped = std::make_unique<Engine::Resources>(Testing::SourceResources::Root() + "/resources");
        Atlas = Game::Assets::GeneratedAssets::Build(*Manifest, *Textures, *Shipped);
    }

    static void TearDownTestSuite() {
        // Released in the reverse of the order they were built, so the atlas goes before the store
        // and resources it was built with, and nothing is left for static destruction at exit.
        Atlas.reset();
        Shipped.reset();
        Textures.reset();
        Manifest.reset();
        Conf.reset();
    }

    void SetUp() override {
        // A skip raised in SetUp keeps the test body from running, which is why the bodies use
        // Conf, Atlas and Manifest without a null check.
        if (Conf == nullptr) {
            GTEST_SKIP() << "QUAYVALE_SOURCE_DIR is not set";
        }
    }

    // ASSERT_NE returns from this helper alone, so a missing sprite is reported and the caller
    // goes on to its next name; one run lists them all. The second argument only tells the reader
    // of a failure which row asked for the name.
    static void ExpectSprite(const std::string& name, const std::string& namedBy) {
        const auto sprite = Atlas->GetSprite(name);
        ASSERT_NE(sprite, nullptr) << "'" << name << "' named by " << namedBy;
        // Being in the atlas is not enough: the texture the sprite refers to must also be found in
        // the store.
        EXPECT_NE(Textures->Find(sprite->Texture()), nullptr) << name;
    }

    static inline std::unique_ptr<ServiceConf> Conf;
    static inline std::unique_ptr<AssetManifest> Manifest;
    static inline std::unique_ptr<Engine::TextureStore> Textures;
    static inline std::unique_ptr<Engine::Resources> Shipped;
    static inline std::shared_ptr<Engine::SpriteAtlas> Atlas;
};

TEST_F(AssetDataTest, EveryBuildingHasItsFourSprites) {
    // With an empty table the loop would check nothing and the test would still pass.
    ASSERT_FALSE(Conf->ModelBuildings().empty());
    for (const Game::Models::ModelBuilding& row : Conf->ModelBuildings()) {
        const std::string by = "building '" + row.Name + "'";
        ExpectSprite(row.SpriteBuilding, by);
        ExpectSprite(row.SpriteShadow, by);
        ExpectSprite(row.SpriteBuildingUI, by);
        ExpectSprite(row.SpriteLocked, by);
    }
}

TEST_F(AssetDataTest, EveryPlotStateHasItsSprite) {
    for (const Game::Models::ModelField& field : Conf->ModelFields()) {
        const std::string by = "plot '" + field.Name + "'";
        ExpectSprite(field.SpriteAvailable, by);
        ExpectSprite(field.SpriteUnavailable, by);
        ExpectSprite(field.SpriteLocked, by);
    }
}

TEST_F(AssetDataTest, EveryShipAndCityHasItsPictures) {
    ASSERT_FALSE(Conf->ModelShips().empty());
    for (const Game::Models::ModelShip& ship : Conf->ModelShips()) {
        ExpectSprite(ship.UISprite, "ship '" + ship.Name + "'");
        ExpectSprite(ship.GameSprite, "ship '" + ship.Name + "'");
    }
    int backgrounds = 0;
    for (const std::shared_ptr<Game::Models::ModelCity>& city : Conf->ModelCities()) {
        const std::string by = "city '" + city->Name + "'";
        // An empty name means there is no picture to look for, so it is skipped and not counted as
        // missing.
        if (!city->SpriteForMap.empty()) {
            ExpectSprite(city->SpriteForMap, by);
        }
        if (!city->SpriteUILocked.empty()) {
            ExpectSprite(city->SpriteUILocked, by);
        }
        if (!city->SpriteBackground.empty()) {
            // The field loads "Sprites/" + the background's name.
            EXPECT_NE(Shipped->Load<Engine::Sprite>("Sprites/" + city->SpriteBackground), nullptr) << by;
            ++backgrounds;
        }
    }
    // Because empty names are skipped, the count is what proves that three backgrounds were really
    // looked up.
    EXPECT_EQ(backgrounds, 3);
}

TEST_F(AssetDataTest, BothPackingsHaveASpriteAndAMaterial) {
    for (const std::string_view packing :
         {Game::Models::ModelPacking::SpritePackingUsual, Game::Models::ModelPacking::SpritePackingShop}) {
        ExpectSprite(std::string(packing), "ModelPacking");
        // The building view loads "Materials/" + the packing's sprite name.
        const auto material = Shipped->Load<Engine::Material>("Materials/" + std::string(packing));
        ASSERT_NE(material, nullptr) << packing;
        // The material and the atlas sprite of the same name must share one texture.
        EXPECT_EQ(material->Texture(), Atlas->GetSprite(packing)->Texture());
    }
}

TEST_F(AssetDataTest, TheCodesOwnSpritesAreThere) {
    // The task windows pick reward pictures by these names.
    for (const char* name :
         {"tasks_coins_big", "tasks_coins_med", "tasks_buks_big", "tasks_buks_med", "tasks_buks_sml"}) {
        ExpectSprite(name, "the task windows");
    }
    for (const std::string_view name : Game::Assets::SpriteNames::All()) {
        ExpectSprite(std::string(name), "SpriteNames");
    }
}

TEST_F(AssetDataTest, EverySoundTheGamePlaysHasAClip) {
    std::set<std::string> rows;
    for (const Platform::SoundPlayer::Sound& sound : Conf->Sounds()) {
        // Collected here so that the enum names further down can be checked against the table's
        // rows.
        rows.insert(sound.Name);
        const auto clip = Shipped->Load<Engine::AudioClip>(sound.Resource());
        // Unlike the sprite helper, this ends the whole test at the first missing clip, since the
        // next lines dereference it.
        ASSERT_NE(clip, nullptr) << sound.Name << " at " << sound.Resource();
        EXPECT_TRUE(clip->HasSamples()) << sound.Name;
        EXPECT_EQ(clip->Name(), sound.Name);
    }
    // The game plays sounds by their SoundType and MusicType names, and each
    // ship by its horn.
    for (int value = 1; Game::Config::IsDefined(static_cast<Game::Config::SoundType>(value)); ++value) {
        // The walk stops at the first undefined value, so SoundType has to run on from 1 without
        // gaps: with 1, 2 and 4 defined, 4 would never be checked.
        const std::string name(Game::Config::EnumName(static_cast<Game::Config::SoundType>(value)));
        EXPECT_TRUE(rows.count(name)) << "SoundType " << name << " has no row in the sound table";
    }
    EXPECT_TRUE(rows.count(std::string(Game::Config::EnumName(Game::Config::MusicType::AwayWeGo60))));
    for (const Game::Models::ModelShip& ship : Conf->ModelShips()) {
        EXPECT_TRUE(rows.count(std::string(Game::Config::EnumName(ship.HornSound)))) << ship.Name;
    }
}

TEST_F(AssetDataTest, TheManifestReadsTheTablesTheWayTheFieldShowsThem) {
    // Plots: the free plot light, the never-opening plot faint, the locked one greyed.
    std::map<std::string, AssetManifest::PlotLook> looks;
    for (const AssetManifest::Plot& plot : Manifest->Plots) {
        // emplace leaves an existing key alone and returns false in second, which is how a sprite
        // listed twice shows up.
        EXPECT_TRUE(looks.emplace(plot.Sprite, plot.Look).second) << plot.Sprite << " listed twice";
    }
    // at() throws for a missing key, so a renamed plot fails the test, where operator[] would
    // quietly insert a default look.
    EXPECT_EQ(looks.at("field_03"), AssetManifest::PlotLook::Free);
    EXPECT_EQ(looks.at("field_01"), AssetManifest::PlotLook::Unavailable);
    EXPECT_EQ(looks.at("field_04"), AssetManifest::PlotLook::Locked);
    // Buildings: each city's slice counted from its own first level.
    std::map<CityTheme, std::vector<int>> places;
    for (const AssetManifest::Building& building : Manifest->Buildings) {
        // Levels are kept in manifest order, so the check below covers their order as well as
        // their values.
        places[building.City].push_back(building.LevelInCity);
        EXPECT_EQ(building.CityLevels, 15) << building.Sprite;
    }
    ASSERT_EQ(places.size(), 3u);
    for (const auto& [city, levels] : places) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // A city's third building must carry 2, for example; a count running on from the city
            // before would already fail at i = 0.
            EXPECT_EQ(levels[i], static_cast<int>(i));
        }
    }
    // The city still in development has no pictures to draw.
    EXPECT_EQ(Manifest->Cities.size(), 3u);
    EXPECT_EQ(Manifest->Sounds.size(), Conf->Sounds().size());
}

} // namespace
