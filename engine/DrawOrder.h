#pragma once

#include <vector>

namespace Engine {

class Canvas;
class Renderer;
class Scene;

// What a backend draws, in the order it draws it: first the world
// renderers, then the canvases over them. Only what is visible is listed
// (active in the hierarchy, enabled, not being destroyed).
class DrawOrder {
public:
    // Far first: larger world z first; then lower sort order first; ties in
    // creation order.
    static std::vector<Renderer*> World(const Scene& scene);
    // Lower sort order first; equal sort orders in hierarchy order (a canvas
    // later in the scene's tree is drawn later, on top). Each canvas lists
    // its own widgets with Canvas::Graphics.
    static std::vector<Canvas*> Canvases(const Scene& scene);
};

} // namespace Engine
