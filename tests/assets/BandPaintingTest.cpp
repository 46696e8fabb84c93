// A big picture is painted a band of rows at a time and each band reduced to
// the kept size as it is done, so no picture-sized buffer of floats is held.
// What is kept must be the very bytes the picture painted whole would keep:
// the kept art, and every launch's screen, must not depend on how it was painted.
#include "assets/BackgroundArt.h"
#include "assets/Bitmap.h"
#include "assets/BuildingArt.h"
#include "assets/Colors.h"
#include "assets/FrameArt.h"
#include "assets/IconArt.h"
#include "assets/Painter.h"
#include "assets/Shape.h"
#include "assets/ShipArt.h"
#include "assets/SpriteSink.h"
#include "assets/Workshop.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/TextureStore.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Game::Assets;

constexpr SpriteSink::PaintedSize SceneSize{97, 131};

// Every kind of drawing a band supports, with edges that cross band
// boundaries at odd rows, tiles and blocks that start off the band's rows,
// and a painting drawn onto it enlarged and reduced.
void PaintScene(Bitmap& bitmap) {
    Painter painter(bitmap, 1.3f, {-4.5f, 3.25f});
    painter.Fill(Shape::Rect(-10.0f, -10.0f, 120.0f, 60.0f), Colors::Rgb(0x7EC8F0));
    painter.FillSoft(Shape::Circle(50.0f, 30.0f, 22.0f), Colors::Rgb(0xFFE08A, 0.4f), 9.0f);
    painter.FillOutlined(Shape::Rect(8.0f, 40.0f, 40.0f, 37.0f, 6.0f), Colors::Rgb(0xE0474C));
    painter.FillOutlined(Shape::Ellipse(60.0f, 70.0f, 18.0f, 27.0f), Colors::Rgb(0x55AA55, 0.6f));
    painter.Fill(Shape::Star(30.0f, 85.0f, 14.0f, 6.0f, 5, 12.0f), Colors::Rgb(0xFFFFFF, 0.9f));
    painter.Stroke(Shape::Rect(4.0f, 4.0f, 60.0f, 90.0f, 10.0f), Colors::Rgb(0x3A3450), 2.5f);
    Bitmap stamp(9, 7);
    Painter(stamp).Fill(Shape::Circle(4.5f, 3.5f, 3.4f), Colors::Rgb(0x204080));
    bitmap.Draw(stamp, 13.3f, 17.8f, 2.7f, 0.8f);
    bitmap.Draw(stamp, 70.1f, 101.6f, 0.6f);
    painter.Mask(Shape::Rect(2.0f, 1.0f, 70.0f, 94.0f, 12.0f));
    bitmap.Grey(Colors::Rgb(0x9A9CAB), 0.35f);
    bitmap.ShadeRightOf(48.4f, 0.8f);
}

Bitmap Whole(const SpriteSink::BandPainting& painting, SpriteSink::PaintedSize size) {
    Bitmap whole(size.Width, size.Height);
    painting(whole);
    return whole;
}

TEST(BandPaintingTest, BandsKeepTheBytesOfThePictureWhole) {
    const SpriteSink::ShadowLook shadow{2.5f, 5.0f, 8.0f, Colors::Rgb(0x1E1A2E, 0.3f)};
    for (const bool shadowed : {false, true}) {
        Bitmap whole = Whole(PaintScene, SceneSize);
        if (shadowed) {
            whole.AddDropShadow(shadow.Dx, shadow.Dy, shadow.Blur, shadow.Tone);
        }
        const std::optional<SpriteSink::ShadowLook> cast = shadowed ? std::optional(shadow) : std::nullopt;
        for (const float resolution : {1.0f, 0.45f, 0.333f, 0.25f}) {
            const std::vector<std::uint8_t> expected = SpriteSink::KeepWhole(whole, resolution);
            // One row a band, odd rows (half a shadow texel), bands that split
            // tiles and blocks, one band for all.
            for (const int rows : {1, 5, 16, 37, 1000}) {
                EXPECT_EQ(SpriteSink::PaintInBands(PaintScene, SceneSize, resolution, rows, cast), expected)
                    << "resolution " << resolution << ", " << rows << " rows a band"
                    << (shadowed ? ", with a shadow" : "");
            }
        }
    }
}

// Draws what `draw` asks the sink for at each resolution, in bands where it
// asks so, and expects every atlas sprite to be `whole(name)` kept whole.
void ExpectEverySpriteAsKeptWhole(const std::function<void(SpriteSink&)>& draw,
                                  const std::function<Bitmap(const std::string&)>& whole,
                                  std::initializer_list<float> resolutions) {
    for (const float resolution : resolutions) {
        Engine::TextureStore textures;
        Engine::SpriteAtlas atlas("painted");
        Engine::Resources resources{std::filesystem::temp_directory_path()};
        Workshop workshop;
        SpriteSink sink(textures, atlas, resources, workshop, SpriteSink::PixelsPerUnit, resolution);
        draw(sink);
        workshop.Run();
        sink.Register();
        ASSERT_FALSE(atlas.Names().empty());
        for (const std::string& name : atlas.Names()) {
            const auto* texture = textures.Find(atlas.GetSprite(name)->Texture());
            ASSERT_NE(texture, nullptr) << name;
            EXPECT_TRUE(texture->Pixels == Engine::PixelBuffer(SpriteSink::KeepWhole(whole(name), resolution)))
                << name << " at " << resolution;
        }
    }
}

TEST(BandPaintingTest, EveryFrameInBandsIsTheFrameWhole) {
    ExpectEverySpriteAsKeptWhole([](SpriteSink& sink) { FrameArt::Draw(sink); }, FrameArt::DrawFrame,
                                 {0.45f, 1.0f});
}

// The bigger pictures of every family are painted in bands too (the map's
// cards and clouds, the liners, the tallest buildings), each as it is kept
// whole; the smaller ones of the same families go through the same path.
TEST(BandPaintingTest, EveryPicturePaintedInBandsIsThePictureWhole) {
    const AssetManifest::Building tower{"tower", "", "tower_UI", "tower_locked", CityTheme::Tokyo, 14, 15};
    const AssetManifest::Ship liner{"liner_UI", "liner", 7, 8};
    const AssetManifest::City city{CityTheme::London, "card", "card_locked", ""};
    std::map<std::string, Bitmap> whole;
    const BuildingArt::Set set = BuildingArt::DrawSet(tower);
    whole.emplace("tower", set.Field.Image);
    whole.emplace("tower_UI", set.Icon);
    whole.emplace("tower_locked", set.Locked);
    whole.emplace("liner", ShipArt::DrawHarbour(liner).Image);
    whole.emplace("liner_UI", ShipArt::DrawIcon(liner));
    whole.emplace("card", BackgroundArt::DrawMapPicture(city.Theme, false));
    whole.emplace("card_locked", BackgroundArt::DrawMapPicture(city.Theme, true));
    ExpectEverySpriteAsKeptWhole(
        [&](SpriteSink& sink) {
            BuildingArt::Draw({tower}, sink);
            ShipArt::Draw({liner}, sink);
            BackgroundArt::Draw({city}, sink);
            IconArt::Draw(sink);
        },
        [&whole](const std::string& name) {
            const auto painted = whole.find(name);
            return painted != whole.end() ? painted->second : IconArt::DrawIcon(name);
        },
        {0.5f, 1.0f});
}

TEST(BandPaintingTest, KeepingWholeReducesAsDrawingOntoAnEmptyPicture) {
    // The reduction straight to bytes must keep what a reduced copy in floats
    // kept, or every kept picture would change.
    const Bitmap whole = Whole(PaintScene, SceneSize);
    for (const float resolution : {0.9f, 0.45f, 0.333f, 0.25f}) {
        Bitmap reduced(Bitmap::ReducedSize(whole.Width(), resolution),
                       Bitmap::ReducedSize(whole.Height(), resolution));
        reduced.Draw(whole, 0.0f, 0.0f, resolution);
        EXPECT_EQ(SpriteSink::KeepWhole(whole, resolution), reduced.ToRgba8()) << "resolution " << resolution;
    }
}

TEST(BandPaintingTest, EveryCityBackgroundInBandsIsTheBackgroundWhole) {
    const SpriteSink::PaintedSize size = BackgroundArt::BackgroundSize();
    for (const CityTheme theme : {CityTheme::NewYork, CityTheme::London, CityTheme::Tokyo}) {
        const SpriteSink::BandPainting painting = [theme](Bitmap& bitmap) {
            BackgroundArt::PaintBackground(theme, bitmap);
        };
        const Bitmap whole = BackgroundArt::DrawBackground(theme);
        // A small window's share of the pixels, and all of them.
        for (const float resolution : {0.45f, 1.0f}) {
            EXPECT_EQ(SpriteSink::PaintInBands(painting, size, resolution),
                      SpriteSink::KeepWhole(whole, resolution))
                << "theme " << static_cast<int>(theme) << ", resolution " << resolution;
        }
    }
}

TEST(BandPaintingTest, ABandHoldsOnlyItsRows) {
    const Bitmap band(640, 1136, 200, 296);
    EXPECT_TRUE(band.IsBand());
    EXPECT_EQ(band.Height(), 1136);
    EXPECT_EQ(band.ToRgba8().size(), std::size_t{640} * 96 * 4);
    // Rows past the picture are not held; a band keeps at least one row.
    const Bitmap clamped(10, 20, 15, 90);
    EXPECT_EQ(clamped.RowTo(), 20);
    EXPECT_EQ(Bitmap(10, 20, 7, 7).RowTo(), 8);
    EXPECT_FALSE(Bitmap(10, 20).IsBand());
}

} // namespace
