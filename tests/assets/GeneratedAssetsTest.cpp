// The entry point: what a manifest asks for ends up in the atlas, the
// texture store and the resources, once, the same on every run.
#include "assets/GeneratedAssets.h"

#include "assets/BackgroundArt.h"
#include "assets/SpriteNames.h"
#include "assets/Synth.h"
#include "assets/Workshop.h"
#include "engine/AudioClip.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextureStore.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Game::Assets;

// One manifest that reaches each kind of named asset with as few pictures as it can, plus the
// awkward entries: a plot name given twice, a plot without a name and a building without a locked
// look. The distinct non-empty names come to 4 + 3 for the buildings, 2 plots, 2 boxes, 4 for the
// ships and 2 for the city, 17 in all. The background and the two sounds have paths instead and
// are not among them.
AssetManifest SmallManifest() {
    AssetManifest manifest;
    // The last two numbers of a row are its place and the count it belongs to: 0 and 1 of 2 here,
    // and the same for the ships.
    manifest.Buildings = {
        {"Building_A", "Building_A_Shadow", "Building_A_UI", "Building_A_Locked", CityTheme::London, 0, 2},
        {"Building_B", "Building_B_Shadow", "Building_B_UI", "", CityTheme::London, 1, 2},
    };
    // Plots share sprites; the first look a name gets is the one drawn.
    manifest.Plots = {{"plot_free", AssetManifest::PlotLook::Free},
                      {"plot_free", AssetManifest::PlotLook::Locked},
                      {"plot_locked", AssetManifest::PlotLook::Locked},
                      {"", AssetManifest::PlotLook::Free}};
    manifest.Boxes = {{"Box_Plain", AssetManifest::BoxLook::Cardboard},
                      {"Box_Gold", AssetManifest::BoxLook::Gift}};
    manifest.Ships = {{"boat_ui", "boat_big", 0, 2}, {"liner_ui", "liner_big", 1, 2}};
    manifest.Cities = {{CityTheme::Tokyo, "City_T", "City_T_Locked", "Back/tokyo_test"}};
    manifest.Sounds = {{"Merge", "Sounds/merge_test"}, {"AwayWeGo60", "Sounds/music_test"}};
    return manifest;
}

class GeneratedAssetsTest : public testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so a count taken from this store covers only
    // what that one test built.
    Engine::TextureStore textures;
    // The root only has to be a directory that exists; the tests put no files in it.
    Engine::Resources resources{std::filesystem::temp_directory_path()};
};

TEST_F(GeneratedAssetsTest, EveryNamedSpriteIsInTheAtlasOverItsOwnTexture) {
    const auto atlas = GeneratedAssets::Build(SmallManifest(), textures, resources);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Name(), "AtlasMega");
    // These are the 17 distinct non-empty names of SmallManifest. A name added there has to be
    // added here too, or it goes unchecked.
    const std::vector<std::string> named = {
        "Building_A",   "Building_A_Shadow", "Building_A_UI", "Building_A_Locked",
        "Building_B",   "Building_B_Shadow", "Building_B_UI", "plot_free",
        "plot_locked",  "Box_Plain",         "Box_Gold",      "boat_ui",
        "boat_big",     "liner_ui",          "liner_big",     "City_T",
        "City_T_Locked"};
    for (const std::string& name : named) {
        const auto sprite = atlas->GetSprite(name);
        ASSERT_NE(sprite, nullptr) << name;
        const Engine::TextureStore::Texture* texture = textures.Find(sprite->Texture());
        // This has to be fatal, because the next lines read the size and name through the pointer.
        ASSERT_NE(texture, nullptr) << name;
        // The rectangle starts at 0,0 and takes in the whole texture, so a sprite is never a
        // region cut out of a shared sheet.
        EXPECT_EQ(sprite->PixelRect(), (Engine::Rect{0, 0, static_cast<float>(texture->Width),
                                                     static_cast<float>(texture->Height)}))
            << name;
        // A texture carries the name of its sprite, which shows that two sprites of equal size did
        // not get each other's picture.
        EXPECT_EQ(texture->Name, name);
    }
    // The fixed sprites are expected in the atlas although the manifest mentions none of them.
    for (const std::string_view name : SpriteNames::All()) {
        EXPECT_TRUE(atlas->Contains(name)) << name;
    }
    // One texture per sprite, plus the background: a name the data repeats
    // is drawn once, and an empty one not at all.
    EXPECT_EQ(textures.Count(), atlas->SpriteCount() + 1);
    // Both the empty locked name of Building_B and the nameless plot would show up here if blank
    // names were not skipped.
    EXPECT_FALSE(atlas->Contains(""));
}

TEST_F(GeneratedAssetsTest, BackgroundsMaterialsAndSoundsAreResources) {
    const auto atlas = GeneratedAssets::Build(SmallManifest(), textures, resources);
    // The manifest gives "Back/tokyo_test" and the background is loaded with "Sprites/" in front.
    // The sound paths below are used just as the manifest has them.
    const auto background = resources.Load<Engine::Sprite>("Sprites/Back/tokyo_test");
    ASSERT_NE(background, nullptr);
    // Drawn at half the pixels, it still spans the reference screen.
    EXPECT_FLOAT_EQ(background->WorldSize().x, BackgroundArt::ReferenceWidth / 100.0f);
    EXPECT_FLOAT_EQ(background->WorldSize().y, BackgroundArt::ReferenceHeight / 100.0f);
    // The background lives in the resources alone, which is why the test above counts one texture
    // more than the atlas has sprites.
    EXPECT_FALSE(atlas->Contains("Sprites/Back/tokyo_test"));

    for (const char* box : {"Box_Plain", "Box_Gold"}) {
        // The material's path is made from the name of the box sprite, so renaming a box moves its
        // material as well.
        const auto material = resources.Load<Engine::Material>(std::string("Materials/") + box);
        ASSERT_NE(material, nullptr) << box;
        // The material points at the texture the atlas already uses. A second copy for the
        // material would also upset the texture count in the test above.
        EXPECT_EQ(material->Texture(), atlas->GetSprite(box)->Texture()) << box;
    }

    const auto merge = resources.Load<Engine::AudioClip>("Sounds/merge_test");
    ASSERT_NE(merge, nullptr);
    // The clip keeps the name from the sound table, not the last part of the path it is loaded by.
    EXPECT_EQ(merge->Name(), "Merge");
    EXPECT_TRUE(merge->HasSamples());
    EXPECT_EQ(merge->SampleRate(), Synth::SampleRate);
    EXPECT_EQ(merge->Channels(), 1);
    const auto music = resources.Load<Engine::AudioClip>("Sounds/music_test");
    ASSERT_NE(music, nullptr);
    EXPECT_GT(music->Duration(), 8.0f);
}

TEST_F(GeneratedAssetsTest, TheArtIsTheSameOnEveryRun) {
    // The pictures are painted on many threads; none of that may show.
    const auto first = GeneratedAssets::BuildArt(SmallManifest(), textures, resources);
    // The second build gets a store and resources of its own, so it has to paint everything anew
    // and cannot pick up a picture from the first.
    Engine::TextureStore again;
    Engine::Resources otherResources{std::filesystem::temp_directory_path()};
    const auto second = GeneratedAssets::BuildArt(SmallManifest(), again, otherResources);
    // Both the set of names and their order must agree. The loop below then looks up each name in
    // both atlases without a null check on the sprites.
    ASSERT_EQ(first->Names(), second->Names());
    for (const std::string& name : first->Names()) {
        const auto* a = textures.Find(first->GetSprite(name)->Texture());
        const auto* b = again.Find(second->GetSprite(name)->Texture());
        ASSERT_TRUE(a != nullptr && b != nullptr) << name;
        // The pixels must match exactly, with no tolerance. Testing the comparison with
        // EXPECT_TRUE keeps their contents out of the failure message, which gives the name
        // instead.
        EXPECT_TRUE(a->Pixels == b->Pixels) << name;
    }
}

// A window's start builds its scene over textures still being painted:
// every sprite must have its final size before its picture exists, and
// what is drawn in the end must be what a build paints at once.
TEST_F(GeneratedAssetsTest, AStartGivesEverySpriteItsSizeAtOnceAndInTheEndTheArtAndSoundsOfABuild) {
    // Half resolution is tried as well because sizes are then rounded, and a size announced ahead
    // of painting has to be rounded the same way as the painted one.
    for (const float resolution : {1.0f, 0.5f}) {
        AssetManifest manifest = SmallManifest();
        manifest.Resolution = resolution;
        Engine::TextureStore built;
        Engine::Resources builtResources{std::filesystem::temp_directory_path()};
        const auto atlas = GeneratedAssets::Build(manifest, built, builtResources);
        Engine::TextureStore later;
        Engine::Resources laterResources{std::filesystem::temp_directory_path()};
        // Declared after the store and resources it was given, so it is destroyed before them,
        // while they still exist.
        const GeneratedAssets::Started started = GeneratedAssets::Start(manifest, later, laterResources);
        ASSERT_EQ(started.Atlas->Names(), atlas->Names());
        // The sprites are collected first so that the checks can go in two passes: one that reads
        // only the sprites, then one that asks the store for their textures. Merging the loops
        // would let painting begin before all the sizes had been compared.
        std::vector<std::pair<std::string, std::shared_ptr<const Engine::Sprite>>> sprites;
        for (const std::string& name : atlas->Names()) {
            sprites.emplace_back(name, started.Atlas->GetSprite(name));
        }
        // "background" is only a key for the two loops below, which use it to look in the
        // resources; the atlas has no sprite of that name.
        sprites.emplace_back("background", laterResources.Load<Engine::Sprite>("Sprites/Back/tokyo_test"));
        for (const auto& [name, sprite] : sprites) {
            const auto expected = name == "background"
                                      ? builtResources.Load<Engine::Sprite>("Sprites/Back/tokyo_test")
                                      : atlas->GetSprite(name);
            ASSERT_TRUE(sprite != nullptr && expected != nullptr) << name;
            // Compared before anything is drawn.
            EXPECT_EQ(sprite->PixelRect(), expected->PixelRect()) << name << " at " << resolution;
            // World size comes from the pixel rectangle and this scale together, so a scene laid
            // out early stays right only if both are final.
            EXPECT_EQ(sprite->PixelsPerUnit(), expected->PixelsPerUnit()) << name;
        }
        for (const auto& [name, sprite] : sprites) {
            // Asking for the texture must give the finished picture, whether or not its job had
            // run by then.
            const auto* painted = later.Find(sprite->Texture());
            const auto expected = name == "background"
                                      ? builtResources.Load<Engine::Sprite>("Sprites/Back/tokyo_test")
                                      : atlas->GetSprite(name);
            const auto* reference = built.Find(expected->Texture());
            ASSERT_TRUE(painted != nullptr && reference != nullptr) << name;
            EXPECT_EQ(painted->Width, reference->Width) << name << " at " << resolution;
            EXPECT_EQ(painted->Height, reference->Height) << name << " at " << resolution;
            // The unit size holds what was announced before painting, while the width is that of
            // the picture itself. Equal values mean the early promise was kept.
            EXPECT_EQ(painted->UnitWidth, painted->Width) << name << " was announced at another size";
            EXPECT_EQ(painted->UnitHeight, painted->Height) << name << " was announced at another size";
            EXPECT_TRUE(painted->Pixels == reference->Pixels) << name;
        }
        const auto material = laterResources.Load<Engine::Material>("Materials/Box_Gold");
        ASSERT_NE(material, nullptr);
        // The material is usable after a start too, and leads to the box's own texture rather than
        // to a placeholder.
        EXPECT_EQ(later.Find(material->Texture())->Name, "Box_Gold");
        for (const char* path : {"Sounds/merge_test", "Sounds/music_test"}) {
            const auto clip = laterResources.Load<Engine::AudioClip>(path);
            const auto expected = builtResources.Load<Engine::AudioClip>(path);
            ASSERT_TRUE(clip != nullptr && expected != nullptr) << path;
            EXPECT_EQ(clip->Duration(), expected->Duration()) << path;
            // Samples are compared exactly, so making a sound in the background must not change a
            // single value.
            EXPECT_TRUE(clip->Samples() == expected->Samples()) << path;
        }
    }
}

// Quitting before the art is all painted: what is drawn after still comes
// out whole, painted where it is drawn.
TEST_F(GeneratedAssetsTest, AStartStoppedEarlyStillGivesEveryPictureWhole) {
    const auto atlas = GeneratedAssets::Build(SmallManifest(), textures, resources);
    Engine::TextureStore later;
    Engine::Resources laterResources{std::filesystem::temp_directory_path()};
    const GeneratedAssets::Started started = GeneratedAssets::Start(SmallManifest(), later, laterResources);
    // Stopping comes straight after the start, so how many pictures are done by now differs from
    // run to run. The checks below must hold for any number, none included.
    started.Painting->Stop();
    for (const std::string& name : atlas->Names()) {
        const auto* painted = later.Find(started.Atlas->GetSprite(name)->Texture());
        ASSERT_NE(painted, nullptr) << name;
        EXPECT_TRUE(painted->Pixels == textures.Find(atlas->GetSprite(name)->Texture())->Pixels) << name;
    }
    // Sounds are covered by the same promise: music loaded after the stop has its full length, not
    // just the part made so far.
    EXPECT_GT(laterResources.Load<Engine::AudioClip>("Sounds/music_test")->Duration(), 8.0f);
}

TEST_F(GeneratedAssetsTest, TheScenesUnitsAndAResolutionKeepEverySpritesWorldSize) {
    // The reference: 100 pixels a unit, every pixel kept.
    const auto full = GeneratedAssets::BuildArt(SmallManifest(), textures, resources);
    AssetManifest scaled = SmallManifest();
    // Both settings change together, so a sprite can keep its size only if its own scale follows
    // the scene's units and the share of pixels kept.
    scaled.PixelsPerUnit = 227.2f;
    scaled.Resolution = 0.5f;
    Engine::TextureStore smallTextures;
    Engine::Resources smallResources{std::filesystem::temp_directory_path()};
    const auto half = GeneratedAssets::BuildArt(scaled, smallTextures, smallResources);
    for (const std::string& name : full->Names()) {
        const auto a = full->GetSprite(name);
        const auto b = half->GetSprite(name);
        ASSERT_NE(b, nullptr) << name;
        // Half the width and height, rounded up, and the same share of the
        // scene's units, so the same size on screen.
        EXPECT_EQ(b->PixelRect().width, std::ceil(a->PixelRect().width * 0.5f)) << name;
        EXPECT_EQ(b->PixelRect().height, std::ceil(a->PixelRect().height * 0.5f)) << name;
        // Multiplying by the scene's units turns both sizes back into reference pixels. A width of
        // 101 is halved to 51 pixels, which at 113.6 pixels a unit measures 102. The tolerance is
        // one coarse pixel, here 227.2 / 113.6 = 2, which takes in that rounding.
        EXPECT_NEAR(b->WorldSize().x * 227.2f, a->WorldSize().x * 100.0f, 1.0f / b->PixelsPerUnit() * 227.2f)
            << name;
        // The pivot is compared exactly, so rounding a size up must not shift the point a sprite
        // is placed by.
        EXPECT_EQ(b->Pivot(), a->Pivot()) << name;
        // A frame's corners measure what they were painted at, in reference
        // pixels, whatever share of its pixels it keeps.
        const Engine::SpriteBorder& fine = a->GetBorder();
        const Engine::SpriteBorder& coarse = b->GetBorder();
        EXPECT_EQ(coarse.IsSet(), fine.IsSet()) << name;
        // Dividing by the border's own scale makes the two comparable: a border of 72 at scale 1
        // and one of 36 at scale 0.5 both measure 72.
        EXPECT_NEAR(coarse.Left / coarse.PixelsPerUnit, fine.Left / fine.PixelsPerUnit, 1e-3f) << name;
        EXPECT_NEAR(coarse.Top / coarse.PixelsPerUnit, fine.Top / fine.PixelsPerUnit, 1e-3f) << name;
    }
    EXPECT_EQ(full->GetSprite(SpriteNames::Panel)->GetBorder(), (Engine::SpriteBorder{72, 72, 72, 72}));
    EXPECT_FALSE(full->GetSprite(SpriteNames::WhiteCircle)->GetBorder().IsSet()) << "round: stretched whole";
    // Averaged down, not thinned out: a sprite keeps its colour where it is flat.
    const auto* coinFull = textures.Find(full->GetSprite(SpriteNames::Coin)->Texture());
    const auto* coinHalf = smallTextures.Find(half->GetSprite(SpriteNames::Coin)->Texture());
    // Gives a pointer to the four channels of the middle pixel, at 4 bytes a pixel in row order.
    // In a picture 5 wide and 4 high that is (2 * 5 + 2) * 4 = byte 48. The pointer leads into the
    // texture's own pixels, so the store must outlive it.
    const auto middle = [](const Engine::TextureStore::Texture& t) {
        return &t.Pixels[static_cast<std::size_t>(((t.Height / 2) * t.Width + t.Width / 2) * 4)];
    };
    // The two middles need not cover quite the same spot and averaging mixes neighbours, so the
    // channels may differ a little; 24 of 255 still rules out another colour.
    for (int channel = 0; channel < 4; ++channel) {
        EXPECT_NEAR(middle(*coinHalf)[channel], middle(*coinFull)[channel], 24) << channel;
    }
}

TEST_F(GeneratedAssetsTest, AnEmptyManifestStillGivesTheFixedSprites) {
    const auto atlas = GeneratedAssets::Build({}, textures, resources);
    // An exact count, so an empty manifest must not add any sprite beyond the fixed ones.
    EXPECT_EQ(atlas->SpriteCount(), SpriteNames::All().size());
    // And the coin for the coin showers, which every scene has.
    EXPECT_EQ(resources.RegisteredPaths(), std::vector<std::string>{std::string(SpriteNames::CoinMaterial)});
}

TEST(WorkshopTest, RunsEveryJobOnceAndPassesOnTheFirstFailure) {
    Workshop workshop;
    // The counters are atomic because jobs may run on several threads. The vector is made at its
    // full size and never grows, so the references the jobs hold stay valid.
    std::vector<std::atomic<int>> runs(500);
    for (std::atomic<int>& count : runs) {
        workshop.Add([&count] { ++count; });
    }
    workshop.Run();
    for (const std::atomic<int>& count : runs) {
        ASSERT_EQ(count.load(), 1);
    }
    // Run forgets what it ran.
    EXPECT_EQ(workshop.Count(), 0u);
    // With nothing queued, Run has to return at once and not wait for work.
    workshop.Run();

    std::atomic<int> finished{0};
    for (int i = 0; i < 50; ++i) {
        // The index is captured by value, since the loop variable has changed and gone by the time
        // the job runs.
        workshop.Add([&finished, i] {
            if (i == 7) {
                throw std::runtime_error("paint failed");
            }
            ++finished;
        });
    }
    // The exception a job throws on whatever thread it ran must come out of Run on the caller's.
    EXPECT_THROW(workshop.Run(), std::runtime_error);
    // The others still ran: a failure stops nothing midway.
    EXPECT_EQ(finished.load(), 49);
}

} // namespace
