#pragma once

namespace Engine {
class GameObject;
class ScrollRect;
} // namespace Engine

namespace Game::Utils {

// The parts of the recycling list that do not depend on its model and view
// types: how tall a row is, which scroll position shows a row, and how the
// list scrolls there.
class PaginatorScroll {
public:
    PaginatorScroll() = delete;

    // How long an animated scroll takes, in seconds, along a linear curve.
    static constexpr float AnimatedScrollSeconds = 0.3f;

    // The pitch of one row, from the row template: with a LayoutElement on it
    // and a VerticalLayoutGroup on it or above it, the group's spacing plus
    // the element's minimum height; otherwise the height of its rectangle.
    // A minimum height left unset (negative) would shrink every row by one
    // unit, so the rectangle's height stands in for it.
    static float ItemHeight(const Engine::GameObject& rowTemplate);

    // The vertical normalised position (1 top, 0 bottom) that brings row
    // `index` into view: read off the line through (viewHeight / itemHeight
    // - 1, 1) and (activeCount - 1, 0), held to [0, 1]. Rows that show at the
    // top anyway give 1 and the last row gives 0. When the rows fill the view
    // exactly the line stands upright; the last row then still gives 0 and
    // every row before it 1. Rows of no height leave the list at the top.
    static float Position(float viewHeight, float itemHeight, int activeCount, int index);

    // The nearest scroll view at or above `object`; nullptr when there is none.
    static Engine::ScrollRect* Enclosing(const Engine::GameObject& object);

    // Moves the scroll view to `position` over AnimatedScrollSeconds with the
    // job runner's scroll tween; with no runner bound it jumps there at once.
    static void Animate(Engine::ScrollRect& scroll, float position);
};

} // namespace Game::Utils
