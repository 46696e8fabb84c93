/*
 * Paints the art generators' pictures onto large bitmaps and hands each finished one to the
 * caller's writer. Draw runs one function per kind of sheet, and these share no state, so their
 * order only sets the order in which files come out. Shelf packs pictures of mixed sizes into
 * rows, while the building and board sheets work out each position from a row and a column. A
 * sheet is a local or a temporary, so the writer must be done with it before it returns.
 */
#include "ContactSheets.h"

#include "assets/BackgroundArt.h"
#include "assets/BoxArt.h"
#include "assets/BuildingArt.h"
#include "assets/Colors.h"
#include "assets/FrameArt.h"
#include "assets/IconArt.h"
#include "assets/Painter.h"
#include "assets/PlotArt.h"
#include "assets/ShipArt.h"
#include "assets/SpriteNames.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Tools {

namespace {

using namespace Game::Assets;

void Buildings(const ContactSheets::Writer& write) {
    // One sheet per city, the ladder in two rows, each building on its shadow.
    const int cell = 260;
    const int rowHeight = 640;
    const std::pair<CityTheme, const char*> cities[] = {{CityTheme::NewYork, "buildings_newyork.png"},
                                                        {CityTheme::London, "buildings_london.png"},
                                                        {CityTheme::Tokyo, "buildings_tokyo.png"}};
    for (const auto& [city, file] : cities) {
        // Eight columns by two rows hold the 15 levels and leave the last cell empty.
        Bitmap sheet(cell * 8, rowHeight * 2);
        Painter(sheet).Fill(Shape::Rect(0, 0, sheet.Width(), sheet.Height()), Colors::Rgb(0xE8E4DC));
        for (int level = 0; level < 15; ++level) {
            AssetManifest::Building building;
            building.City = city;
            building.LevelInCity = level;
            const BuildingArt::Picture field = BuildingArt::DrawField(building);
            const Bitmap shadow = BuildingArt::DrawShadow(building);
            // The foot is centred in its column, 30 pixels above the bottom of its row. Level 9 is
            // column 1 of row 1, so footX is 260 * 1.5 = 390 and footY is 640 * 2 - 30 = 1250.
            const float footX = cell * (level % 8 + 0.5f);
            const float footY = rowHeight * (level / 8 + 1) - 30.0f;
            // The shadow goes first, centred on the foot, so that the building covers it.
            sheet.Draw(shadow, footX - shadow.Width() * 0.5f, footY - shadow.Height() * 0.5f, 1.0f);
            // Pivot.y counts up from the picture's bottom while y on the sheet grows downwards, so
            // 1 - Pivot.y is the share of the height above the pivot. With a pivot of 0.1, a
            // picture 400 high starts 360 above footY and its pivot lands on the foot.
            sheet.Draw(field.Image, footX - field.Image.Width() * 0.5f,
                       footY - field.Image.Height() * (1.0f - field.Pivot.y), 1.0f);
        }
        write(file, sheet);
    }
}

void BuildingIcons(const ContactSheets::Writer& write) {
    const int cell = BuildingArt::IconSize;
    Bitmap sheet(cell * 15, cell * 6);
    Painter(sheet).Fill(Shape::Rect(0, 0, sheet.Width(), sheet.Height()), Colors::Rgb(0xF3EBDD));
    const CityTheme cities[] = {CityTheme::NewYork, CityTheme::London, CityTheme::Tokyo};
    for (int row = 0; row < 3; ++row) {
        for (int level = 0; level < 15; ++level) {
            AssetManifest::Building building;
            building.City = cities[row];
            building.LevelInCity = level;
            const BuildingArt::Set set = BuildingArt::DrawSet(building);
            // Each city takes two rows of the sheet, icons above their locked versions: row 2
            // (Tokyo) fills sheet rows 4 and 5.
            sheet.Draw(set.Icon, cell * level, cell * row * 2, 1.0f);
            sheet.Draw(set.Locked, cell * level, cell * (row * 2 + 1), 1.0f);
        }
    }
    write("building_icons.png", sheet);
}

// Lays pictures out left to right in rows, on a plain backdrop.
Bitmap Shelf(const std::vector<Bitmap>& pictures, int width, Engine::Color backdrop) {
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    // The sheet's height is known only once every picture has its place, so the first pass just
    // records the corners and a second one draws.
    std::vector<std::pair<int, int>> places;
    for (const Bitmap& picture : pictures) {
        // A picture that would cross the right edge starts a new row: at x = 1900 on a width of
        // 2000, one 150 wide wraps. The x > 0 test keeps a picture wider than the sheet from
        // leaving an empty row above itself.
        if (x > 0 && x + picture.Width() > width) {
            x = 0;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += picture.Width() + 8;
        rowHeight = std::max(rowHeight, picture.Height());
    }
    // y is the top of the last row here, so its tallest picture sets the bottom edge. An empty
    // list gives a height of 0.
    Bitmap sheet(width, y + rowHeight);
    Painter(sheet).Fill(Shape::Rect(0, 0, sheet.Width(), sheet.Height()), backdrop);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        sheet.Draw(pictures[i], static_cast<float>(places[i].first), static_cast<float>(places[i].second),
                   1.0f);
    }
    return sheet;
}

void Pieces(const ContactSheets::Writer& write) {
    // Pictures appear on the shelf in the order they are pushed, so a new piece belongs next to
    // its kind.
    std::vector<Bitmap> pictures;
    for (const auto look : {AssetManifest::PlotLook::Free, AssetManifest::PlotLook::Locked,
                            AssetManifest::PlotLook::Unavailable}) {
        pictures.push_back(PlotArt::DrawPlot(look));
    }
    pictures.push_back(BoxArt::DrawBox(AssetManifest::BoxLook::Cardboard));
    pictures.push_back(BoxArt::DrawBox(AssetManifest::BoxLook::Gift));
    for (int rank = 0; rank < 8; ++rank) {
        AssetManifest::Ship ship;
        ship.Rank = rank;
        pictures.push_back(ShipArt::DrawIcon(ship));
    }
    for (int rank = 0; rank < 8; ++rank) {
        AssetManifest::Ship ship;
        ship.Rank = rank;
        pictures.push_back(ShipArt::DrawHarbour(ship).Image);
    }
    for (const auto city : {CityTheme::NewYork, CityTheme::London, CityTheme::Tokyo}) {
        pictures.push_back(BackgroundArt::DrawMapPicture(city, false));
        pictures.push_back(BackgroundArt::DrawMapPicture(city, true));
    }
    write("pieces.png", Shelf(pictures, 2000, Colors::Rgb(0x9AB0C4)));
}

void Interface(const ContactSheets::Writer& write) {
    std::vector<Bitmap> pictures;
    for (const std::string_view name : SpriteNames::All()) {
        Bitmap icon = IconArt::DrawIcon(name);
        // A zero-width icon means that IconArt has no drawing for the name, and the name is then
        // drawn as a frame.
        pictures.push_back(icon.Width() > 0 ? std::move(icon) : FrameArt::DrawFrame(name));
    }
    write("interface.png", Shelf(pictures, 2000, Colors::Rgb(0x9AB0C4)));
}

// The board as a player would see it: a city's background with the plots
// in a staggered grid and a building of every level standing on them.
void Board(const ContactSheets::Writer& write) {
    for (const auto& [city, file] :
         {std::pair{CityTheme::NewYork, "board_newyork.png"},
          std::pair{CityTheme::London, "board_london.png"}, std::pair{CityTheme::Tokyo, "board_tokyo.png"}}) {
        Bitmap sheet(BackgroundArt::ReferenceWidth, BackgroundArt::ReferenceHeight);
        // The background is painted at Resolution times the reference size; the inverse scale
        // brings it back to the sheet's pixels.
        sheet.Draw(BackgroundArt::DrawBackground(city), 0.0f, 0.0f, 1.0f / BackgroundArt::Resolution);
        const Bitmap free = PlotArt::DrawPlot(AssetManifest::PlotLook::Free);
        const Bitmap locked = PlotArt::DrawPlot(AssetManifest::PlotLook::Locked);
        const Bitmap faint = PlotArt::DrawPlot(AssetManifest::PlotLook::Unavailable);
        const Bitmap box = BoxArt::DrawBox(AssetManifest::BoxLook::Cardboard);
        const Bitmap gift = BoxArt::DrawBox(AssetManifest::BoxLook::Gift);
        int index = 0;
        for (int row = 0; row < 7; ++row) {
            for (int column = 0; column < 3; ++column) {
                const float x = 260.0f + column * 380.0f + (row % 2) * 190.0f -
                                (row % 2 ? 190.0f * (column == 2) * 3 : 0);
                const float y = 1000.0f + row * 140.0f;
                // The faint tiles are the third of each odd row and the whole last row, the same
                // places that the next loop leaves empty.
                const bool edge = (row % 2 == 1 && column == 2) || row == 6;
                const Bitmap& tile = edge ? faint : (index >= 13 ? locked : free);
                sheet.Draw(tile, x - tile.Width() * 0.5f, y - tile.Height() * 0.45f, 1.0f);
            }
        }
        // Standing pieces wait until all the tiles are down, so no tile of a lower row covers a
        // building. Going from the top row down lets nearer pieces overlap those behind them. Rows
        // 0, 2 and 4 take three pieces and rows 1, 3 and 5 take two, 15 in all.
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (row % 2 == 1 && column == 2) {
                    continue;
                }
                const float x = 260.0f + column * 380.0f + (row % 2) * 190.0f;
                // The extra 20 sets the foot slightly below the point its tile is placed by.
                const float y = 1000.0f + row * 140.0f + 20.0f;
                if (index < 13) {
                    AssetManifest::Building building;
                    building.City = city;
                    // Indexes 0 to 12 show levels 2 to 14, so the two lowest levels are not on the
                    // board. Index 13 is then the cardboard box and 14 the gift.
                    building.LevelInCity = index + 2;
                    const BuildingArt::Picture field = BuildingArt::DrawField(building);
                    const Bitmap shadow = BuildingArt::DrawShadow(building);
                    sheet.Draw(shadow, x - shadow.Width() * 0.5f, y - shadow.Height() * 0.5f, 1.0f);
                    sheet.Draw(field.Image, x - field.Image.Width() * 0.5f,
                               y - field.Image.Height() * (1.0f - field.Pivot.y), 1.0f);
                } else {
                    const Bitmap& packed = index == 13 ? box : gift;
                    // The image's bottom edge goes FootPadding below y, so the padding under the
                    // box does not lift it off its plot.
                    sheet.Draw(packed, x - packed.Width() * 0.5f, y - packed.Height() + BoxArt::FootPadding,
                               1.0f);
                }
                ++index;
            }
        }
        write(file, sheet);
    }
}

} // namespace

// Nine sheets in all: three each from Buildings and Board, and one from each of the others.
void ContactSheets::Draw(const Writer& write) {
    Buildings(write);
    BuildingIcons(write);
    Pieces(write);
    Interface(write);
    Board(write);
}

} // namespace Tools
