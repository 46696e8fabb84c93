/*
 * Sorts the scene's plots by world y and rewrites their z from that rank, leaving x and y alone.
 */
#include "field/FieldBalancer.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/ViewField.h"

#include <algorithm>
#include <vector>

namespace Game::Views {

void FieldBalancer::Balance() {
    std::vector<ViewField*> fields = GetScene().FindComponents<ViewField>();
    // Stable, so plots of equal y keep the order FindComponents gave them; each still gets its own
    // depth.
    std::stable_sort(fields.begin(), fields.end(), [](const ViewField* a, const ViewField* b) {
        return a->GetTransform().Position().y < b->GetTransform().Position().y;
    });
    for (std::size_t k = 0; k < fields.size(); ++k) {
        Engine::Vector3 position = fields[k]->GetTransform().Position();
        position.z = FirstDepth + DepthStep * static_cast<float>(k);
        fields[k]->GetTransform().SetPosition(position);
    }
}

} // namespace Game::Views
