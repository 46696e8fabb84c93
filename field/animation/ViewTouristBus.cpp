/*
 * Holds the parts of the bus ride as handles and gives them out as pointers. SetParts stores them,
 * and each getter looks its part up in the scene again at every call, so the answer can turn to
 * null between two calls. Check each pointer before use and don't keep it for later.
 */
#include "field/animation/ViewTouristBus.h"

#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"
#include "field/OptionalHandle.h"

namespace Game::Animation {

// Replaces the whole set: a part left null here is cleared even if it was set before.
void ViewTouristBus::SetParts(const Parts& parts) {
    mStartPoint = Views::OptionalHandle(parts.StartPoint);
    mMidPoint1 = Views::OptionalHandle(parts.MidPoint1);
    mMidPoint2 = Views::OptionalHandle(parts.MidPoint2);
    mFinalPoint = Views::OptionalHandle(parts.FinalPoint);
    mRevenueFx = Views::OptionalHandle(parts.RevenueFx);
    mIcon = Views::OptionalHandle(parts.Icon);
    mRevenue = Views::OptionalHandle(parts.Revenue);
}

Engine::GameObject* ViewTouristBus::StartPoint() const {
    return GetScene().Resolve(mStartPoint);
}
Engine::GameObject* ViewTouristBus::MidPoint1() const {
    return GetScene().Resolve(mMidPoint1);
}
Engine::GameObject* ViewTouristBus::MidPoint2() const {
    return GetScene().Resolve(mMidPoint2);
}
Engine::GameObject* ViewTouristBus::FinalPoint() const {
    return GetScene().Resolve(mFinalPoint);
}
Engine::GameObject* ViewTouristBus::RevenueFx() const {
    return GetScene().Resolve(mRevenueFx);
}
Engine::SpriteRenderer* ViewTouristBus::Icon() const {
    return GetScene().Resolve(mIcon);
}
Engine::TextMesh* ViewTouristBus::Revenue() const {
    return GetScene().Resolve(mRevenue);
}

} // namespace Game::Animation
