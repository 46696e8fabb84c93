/*
 * Places a world-space collider and marker where a HUD image appears on screen, so world drag and
 * drop can hit it. Each enable runs Initialize, which stops early once the handle in mField
 * resolves to an object.
 */
#include "field/ViewCollider.h"

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "field/DropTargetMarker.h"
#include "framework/Log.h"
#include "framework/scene/RectTransformExtension.h"

namespace Game::Views {

Engine::GameObject* ViewCollider::Field() const {
    return GetScene().Resolve(mField);
}

void ViewCollider::Initialize() {
    if (Field() != nullptr) {
        return;
    }
    const Engine::RectTransform* rect = GetGameObject().GetRectTransform();
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (rect == nullptr || camera == nullptr) {
        Utils::Log::Warning("[ViewCollider] \"" + GetGameObject().Name() +
                            "\" needs a UI rectangle and a main camera to become a drop target");
        return;
    }
    // The position and size are read once, at creation, so a later move of the image or camera
    // does not carry the target along.
    const Utils::RectTransformExtension::WorldLocation location =
        Utils::RectTransformExtension::GetWorldLocation(*rect, *camera);
    Engine::GameObject& field = GetScene().CreateGameObject("Field." + GetGameObject().Name());
    field.AddComponent<DropTargetMarker>(mTag);
    field.AddComponent<Engine::BoxCollider2D>(location.Size);
    field.GetTransform().SetPosition(location.Position);
    // Stored last; this is what makes the next Initialize return early.
    mField = field.Handle();
}

} // namespace Game::Views
