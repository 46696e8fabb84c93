#pragma once

#include "assets/CityTheme.h"

#include <string>
#include <vector>

namespace Game::Assets {

// Everything the game's data names that the generated art and sound must
// provide, as plain lists. The composition root fills it from the
// configuration tables; the art itself never reads the configuration, so it
// sits below the game's layers and can be drawn for any list.
struct AssetManifest {
    // One rung of the building ladder and its four sprites.
    struct Building {
        // On the field; its soft shadow; in windows; a locked shop row.
        std::string Sprite;
        std::string ShadowSprite;
        std::string UISprite;
        std::string LockedSprite;
        CityTheme City = CityTheme::NewYork;
        // 0-based place within the city's slice of the ladder, and the
        // slice's length: the place picks the size and kind of building.
        int LevelInCity = 0;
        int CityLevels = 15;
    };

    enum class PlotLook {
        // A plot a building can stand on: light.
        Free,
        // Opens at a later user level: greyed.
        Locked,
        // Never opens: faint.
        Unavailable,
    };
    struct Plot {
        std::string Sprite;
        PlotLook Look = PlotLook::Free;
    };

    enum class BoxLook {
        // Boxes from the field's generator: a cardboard box with tape.
        Cardboard,
        // Boxes from windows and golden boxes: a golden gift box with a ribbon.
        Gift,
    };
    // Registered as an atlas sprite and as the material "Materials/" + Sprite.
    struct Box {
        std::string Sprite;
        BoxLook Look = BoxLook::Cardboard;
    };

    struct Ship {
        // In windows and on the HUD; on the harbour.
        std::string UISprite;
        std::string GameSprite;
        // 0-based rung of the ship ladder, and its length.
        int Rank = 0;
        int Ranks = 8;
    };

    struct City {
        CityTheme Theme = CityTheme::NewYork;
        // Atlas sprites of the city on the map, and its locked picture
        // (either may be empty).
        std::string MapSprite;
        std::string LockedSprite;
        // The field background's resource name under "Sprites/"
        // ("Back/newyork_back"); empty for none.
        std::string Background;
    };

    // One row of the sound table: played by Name, loaded from Resource.
    struct Sound {
        std::string Name;
        std::string Resource;
    };

    // Reference screen pixels per world unit of the scene the sprites are
    // drawn in: every picture is painted in reference pixels, so this makes
    // its size in the world match its size on the reference screen.
    float PixelsPerUnit = 100.0f;
    // The share of the reference width and height the pictures keep: 0.5
    // for a window about half the reference screen holds a quarter of the
    // pixels and looks the same there. 0.25 at the least, 1 at the most.
    float Resolution = 1.0f;

    std::vector<Building> Buildings;
    std::vector<Plot> Plots;
    std::vector<Box> Boxes;
    std::vector<Ship> Ships;
    std::vector<City> Cities;
    std::vector<Sound> Sounds;
};

} // namespace Game::Assets
