#include "scene/SceneLayout.h"

#include <algorithm>
#include <cmath>

namespace Game::Scenes {

namespace {

// Rows of three start at these row indices; the others hold two.
constexpr bool IsWideRow(int row) {
    return row % 2 == 0;
}

} // namespace

Engine::Vector2 SceneLayout::PlotCenter(int index) {
    if (index >= UsablePlotCount) {
        // Unusable: the left and right ends of the three narrow rows.
        const int edge = index - UsablePlotCount;
        const int row = 1 + 2 * (edge / 2);
        const float side = edge % 2 == 0 ? -1.0f : 1.0f;
        return {side * 1.5f * ColumnStep, TopRowY - static_cast<float>(row) * RowStep};
    }
    int remaining = index;
    int row = 0;
    while (remaining >= (IsWideRow(row) ? 3 : 2)) {
        remaining -= IsWideRow(row) ? 3 : 2;
        ++row;
    }
    const float firstX = IsWideRow(row) ? -ColumnStep : -0.5f * ColumnStep;
    return {firstX + static_cast<float>(remaining) * ColumnStep, TopRowY - static_cast<float>(row) * RowStep};
}

Engine::Vector2 SceneLayout::PlotWorldCenter(int index) {
    const Engine::Vector2 center = PlotCenter(index);
    return {ToWorld(center.x), ToWorld(center.y)};
}

float SceneLayout::ArtResolution(int screenHeight) {
    const float share = static_cast<float>(screenHeight) / ReferenceResolution.y;
    return std::clamp(std::ceil(share * 4.0f) / 4.0f, 0.25f, 1.0f);
}

} // namespace Game::Scenes
