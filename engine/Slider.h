#pragma once

#include "engine/Component.h"
#include "engine/ComponentHandle.h"

namespace Engine {

class RectTransform;

// A bar that shows a value between a minimum and a maximum (progress,
// experience). Display only: the player does not drag it. The fill rectangle,
// when set, is stretched from the left to the value's share of its parent.
class Slider : public Component {
public:
    float Value() const { return mValue; }
    // Clamped to the range.
    void SetValue(float value);
    float MinValue() const { return mMin; }
    float MaxValue() const { return mMax; }
    // A reversed range is put in order; the value is clamped into it.
    void SetRange(float min, float max);
    // Where the value lies in the range, 0..1; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void SetFillRect(RectTransform* fill);

private:
    void ShowFill() const;

    float mMin = 0.0f;
    float mMax = 1.0f;
    float mValue = 0.0f;
    ComponentHandle<RectTransform> mFill;
};

} // namespace Engine
