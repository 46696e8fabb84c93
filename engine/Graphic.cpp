/*
 * Works out a widget's canvas, drawn colour and clipping from its place in the object tree, asking
 * afresh on each call and storing no result.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Selectable.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetGameObject().GetRectTransform();
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>();
}

Color Graphic::EffectiveColor() const {
    const Color tinted = mColor * Selectable::TintAt(GetGameObject());
    // Only alpha is scaled: a tinted alpha of 0.5 under a group alpha of 0.5 gives 0.25.
    return tinted.WithAlpha(tinted.a * CanvasGroup::AlphaAt(GetGameObject()));
}

std::optional<Rect> Graphic::ClipRect() const {
    return ScrollRect::ClipRectAt(GetGameObject());
}

} // namespace Engine
