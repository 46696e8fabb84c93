#pragma once

#include "engine/Vector2.h"

#include <vector>

namespace Engine {

class BoxCollider2D;
class Scene;

// Point picks against the scene's 2D box colliders. Colliders on objects
// inactive in the hierarchy, disabled ones and ones marked for destruction
// are skipped. When several boxes hold the point, the nearest wins: the smallest
// world z of the collider's object (the camera looks down +z); between equal
// z, the collider created last, which is the one drawn last and so on top.
class Physics2D {
public:
    static BoxCollider2D* OverlapPoint(const Scene& scene, Vector2 worldPoint);
    // Every hit, in the order above: the winner first.
    static std::vector<BoxCollider2D*> OverlapPointAll(const Scene& scene, Vector2 worldPoint);
};

} // namespace Engine
