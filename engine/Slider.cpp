/*
 * Keeps the value inside its range and mirrors it in the fill rectangle; the value setters all end
 * in SetValue, which clamps and then redraws the fill.
 */
#include "engine/Slider.h"

#include "engine/Mathf.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

#include <utility>

namespace Engine {

void Slider::SetValue(float value) {
    mValue = Mathf::Clamp(value, mMin, mMax);
    ShowFill();
}

void Slider::SetRange(float min, float max) {
    if (max < min) {
        std::swap(min, max);
    }
    mMin = min;
    mMax = max;
    // Clamps the old value again and refreshes the fill: 8 in 0..10 becomes 5, a full bar, in
    // 0..5.
    SetValue(mValue);
}

float Slider::NormalizedValue() const {
    return Mathf::InverseLerp(mMin, mMax, mValue);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(mMin, mMax, t));
}

void Slider::SetFillRect(RectTransform* fill) {
    mFill = fill != nullptr ? Scene::HandleOf(*fill) : ComponentHandle<RectTransform>{};
    ShowFill();
}

void Slider::ShowFill() const {
    if (RectTransform* fill = GetScene().Resolve(mFill)) {
        fill->SetAnchors({0.0f, fill->AnchorMin().y}, {NormalizedValue(), fill->AnchorMax().y});
    }
}

} // namespace Engine
