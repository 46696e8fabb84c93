#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <array>

namespace Game::Scenes {

// The numbers the scene is laid out by, in reference pixels of the portrait
// screen (1280×2272), with the origin at the screen's centre for the board.
// The board's camera shows the reference height as 10 world units, so one
// unit is 227.2 reference pixels; plots and sprites are sized through it.
// Tests and the window check read the same numbers.
struct SceneLayout {
    static constexpr Engine::Vector2 ReferenceResolution{1280.0f, 2272.0f};
    static constexpr float OrthographicSize = 5.0f;
    static constexpr float PixelsPerUnit = ReferenceResolution.y / (2.0f * OrthographicSize);

    // The bars over the board.
    static constexpr float TopBarHeight = 250.0f;
    static constexpr float BottomBarHeight = 300.0f;
    static constexpr float ButtonSize = 140.0f;

    // A plot tile and the grid it sits in.
    static constexpr Engine::Vector2 PlotSize{300.0f, 200.0f};
    static constexpr float ColumnStep = 380.0f;
    static constexpr float RowStep = 235.0f;
    static constexpr float TopRowY = 560.0f;
    static constexpr int PlotCount = 21;
    static constexpr int UsablePlotCount = 15;

    // Where plot i of the configuration's table sits, centre in reference
    // pixels from the screen's centre. Six rows alternate three and two
    // plots, so the grid is staggered; the fifteen usable plots read left to
    // right, top to bottom. The six unusable ones flank the two-plot rows at
    // the screen's edges, half cut off.
    static Engine::Vector2 PlotCenter(int index);
    // The same in world units.
    static Engine::Vector2 PlotWorldCenter(int index);

    static constexpr float ToWorld(float referencePixels) { return referencePixels / PixelsPerUnit; }

    // The share of the reference pixels the art keeps for a screen
    // `screenHeight` pixels tall: the screen's share of the reference
    // height, rounded up to a quarter, so pictures are never enlarged on a
    // screen up to that size (1024 pixels keep half, 2272 all of them).
    static float ArtResolution(int screenHeight);

    // Placeholder colours while the artwork is not there.
    // What the camera clears to, where no background is drawn.
    static constexpr Engine::Color Backdrop{0.08f, 0.09f, 0.12f, 1.0f};
    static constexpr Engine::Color BarColor{0.13f, 0.17f, 0.27f, 0.92f};
    static constexpr Engine::Color ButtonColor{0.98f, 0.80f, 0.33f, 1.0f};
    static constexpr Engine::Color PanelTextColor{0.16f, 0.12f, 0.10f, 1.0f};
    static constexpr Engine::Color OutlineColor{0.10f, 0.08f, 0.12f, 0.85f};
};

} // namespace Game::Scenes
