#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
class Resources;
class Runtime;
class Sprite;
class SpriteAtlas;
class SpriteRenderer;
} // namespace Engine

namespace Game::Views {
class DragDrop;
class ViewLevel;
} // namespace Game::Views

namespace Game::Scenes {

// The world half of the scene: the main camera, fitted to the portrait
// reference width (and height, so a landscape window shows it whole); the
// city background far behind; a backdrop-coloured curtain either side of
// the layout, for a window wider than it; the board "ViewLevel"
// with its 21 plots as children in the plot table's order ("Field0" ...
// "Field20"), each with its tile renderer, its plot view, its collider and
// its own first child, the level badge; the merge hint's hand, hidden; the
// tourist bus with its path, payout text and coin shower, hidden; and drag
// and drop, aimed through the main camera, with the dragged building's
// copy "IconDrag" on its own canvas over the HUD.
class Board {
public:
    static constexpr std::string_view CameraName = "Main Camera";
    static constexpr std::string_view FieldName = "ViewLevel";
    static constexpr float CameraDepth = -10.0f;
    static constexpr float BackgroundDepth = 50.0f;
    // The backdrop beside the layout goes over the board, under the HUD.
    static constexpr int CurtainSortOrder = 5;
    // The dragged building's copy goes over the HUD, under the windows.
    static constexpr int DragLayerSortOrder = 50;
    // The badge's disc and number, world units.
    static constexpr float BadgeCharacterSize = 0.22f;
    // The merge hint's hand goes over the buildings.
    static constexpr int HandSortOrder = 40;
    // The tourist bus's lane, reference pixels from the screen's centre:
    // its wheels on the city's road at the foot of the skyline. It drives in
    // front of the buildings.
    static constexpr float BusLaneY = 390.0f;
    static constexpr float BusDepth = -1.0f;
    static constexpr int BusSortOrder = 20;

    struct Objects {
        Views::ViewLevel* Level = nullptr;
        Engine::SpriteRenderer* Background = nullptr;
        Engine::SpriteRenderer* IconFinger = nullptr;
        Views::DragDrop* DragDrop = nullptr;
        // Held for the HUD, the speed-up timer and the tourists; hidden.
        Engine::GameObject* FxCoinsRain = nullptr;
        Engine::GameObject* TouristsBus = nullptr;
    };

    // The badge's disc comes from `atlas`, the bus's coins from the
    // resources (plain squares without them).
    static Objects Build(Engine::Runtime& runtime, const Engine::SpriteAtlas& atlas,
                         const Engine::Resources* resources = nullptr);
    // Plot `index`'s object name.
    static std::string PlotName(int index);
};

} // namespace Game::Scenes
