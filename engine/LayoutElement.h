#pragma once

#include "engine/Component.h"

namespace Engine {

// What a layout group should make of the object it sits on: the height (in
// a vertical group) or the width (in a horizontal one) it wants, a negative
// value leaving it to the object's current size, and the least it takes.
// With IgnoreLayout on, the group leaves the object alone.
class LayoutElement : public Component {
public:
    float MinHeight() const { return mMinHeight; }
    void SetMinHeight(float height) { mMinHeight = height; }
    float PreferredHeight() const { return mPreferredHeight; }
    void SetPreferredHeight(float height) { mPreferredHeight = height; }
    float MinWidth() const { return mMinWidth; }
    void SetMinWidth(float width) { mMinWidth = width; }
    float PreferredWidth() const { return mPreferredWidth; }
    void SetPreferredWidth(float width) { mPreferredWidth = width; }
    bool IgnoreLayout() const { return mIgnoreLayout; }
    void SetIgnoreLayout(bool ignore) { mIgnoreLayout = ignore; }

    // The height a group gives an object whose current height is `current`:
    // the preferred height, or the current one without it, never below the
    // minimum.
    float HeightFor(float current) const;
    float WidthFor(float current) const;

private:
    float mMinHeight = -1.0f;
    float mPreferredHeight = -1.0f;
    float mMinWidth = -1.0f;
    float mPreferredWidth = -1.0f;
    bool mIgnoreLayout = false;
};

} // namespace Engine
