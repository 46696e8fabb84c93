/*
 * Sets a UI element's vertical position once, at start, on devices that Device::IsIPhoneX accepts.
 */
#include "framework/scene/UIOffsetPlatform.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "framework/Log.h"
#include "framework/scene/Device.h"

namespace Platform::Utils {

void UIOffsetPlatform::Start() {
    if (!Device::IsIPhoneX(mDevice)) {
        return;
    }
    Engine::RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        Game::Utils::Log::Warning("[UIOffsetPlatform] '" + GetGameObject().Name() + "' is not a UI object");
        return;
    }
    // The target replaces y and is not added to it: (12, -40) with target -90 becomes (12, -90).
    const Engine::Vector2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({at.x, static_cast<float>(VerticalOffsetTarget)});
}

} // namespace Platform::Utils
