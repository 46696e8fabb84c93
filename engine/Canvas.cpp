/*
 * Fits a root canvas to the screen and gathers what it draws. The reference resolution and scale
 * mode give ScaleFactor, which FitToScreen turns into the rectangle's scale, size and position;
 * both setters, Awake and OnEnable call it, so a change shows at once. Graphics walks the same
 * objects as ForEachObject and keeps the graphics that are active and enabled.
 */
#include "engine/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Mathf.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "framework/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Only children are tested, not the starting object: it carries the canvas itself and would
// otherwise be skipped as a nested one.
void Visit(GameObject& object, const std::function<void(GameObject&)>& visit) {
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.GetChild(i);
        if (child.ActiveInHierarchy() && child.GetComponent<Canvas>() == nullptr) {
            Visit(child, visit);
        }
    }
}

} // namespace

void Canvas::SetReferenceResolution(Vector2 resolution, float match) {
    // Refuses negative sides and a pair where just one side is zero, such as (0, 1080); (0, 0)
    // passes and means no scaling.
    if (resolution.x < 0.0f || resolution.y < 0.0f || (resolution.x > 0.0f) != (resolution.y > 0.0f)) {
        Game::Utils::Log::Error(
            "[Canvas] reference resolution needs a positive width and height; scaling off");
        resolution = {};
    }
    mReferenceResolution = resolution;
    mMatch = Mathf::Clamp01(match);
    FitToScreen();
}

void Canvas::SetScaleMode(ScaleMode mode) {
    mScaleMode = mode;
    FitToScreen();
}

float Canvas::ScaleFactor() const {
    // Testing x alone is enough, since the setter leaves both sides zero or both positive.
    if (mReferenceResolution.x <= 0.0f) {
        return 1.0f;
    }
    const float byWidth = static_cast<float>(mScreen.Width()) / mReferenceResolution.x;
    const float byHeight = static_cast<float>(mScreen.Height()) / mReferenceResolution.y;
    if (mScaleMode == ScaleMode::Expand) {
        return std::min(byWidth, byHeight);
    }
    // Ratios of 2 and 0.5 have logs 1 and -1; at match 0.5 they blend to 0, a factor of 1.
    return std::exp2(Mathf::Lerp(std::log2(byWidth), std::log2(byHeight), mMatch));
}

bool Canvas::IsRootCanvas() const {
    const GameObject* parent = GetGameObject().Parent();
    // The search starts at the parent, so this object's own canvas is not found.
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::FitToScreen() {
    RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr || !IsRootCanvas()) {
        return;
    }
    const float scale = ScaleFactor();
    const Vector2 screen{static_cast<float>(mScreen.Width()), static_cast<float>(mScreen.Height())};
    rect->SetLocalScale({scale, scale, 1.0f});
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With both anchors at one point the size delta is the whole size: a 640×1136 screen at scale
    // 0.5 gives 1280×2272 layout units.
    rect->SetSizeDelta(screen / scale);
    // The pivot lands where it would on the screen, so the lower-left corner is
    // the screen's origin.
    rect->SetPosition({rect->Pivot().x * screen.x, rect->Pivot().y * screen.y, 0.0f});
}

void Canvas::Awake() {
    if (GetGameObject().GetRectTransform() == nullptr) {
        Game::Utils::Log::Error("[Canvas] '" + GetGameObject().Name() +
                                "' has a plain Transform; make canvases with Scene::CreateUIObject");
    }
    FitToScreen();
}

void Canvas::OnEnable() {
    FitToScreen();
}

void Canvas::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    Visit(GetGameObject(), visit);
}

std::vector<Graphic*> Canvas::Graphics() const {
    std::vector<Graphic*> graphics;
    ForEachObject([&graphics](GameObject& object) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->IsActiveAndEnabled()) {
                graphics.push_back(graphic);
            }
        }
    });
    return graphics;
}

} // namespace Engine
