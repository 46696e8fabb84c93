/*
 * Places a group's children in a line. Items decides which children count and how long each one
 * is, both for PreferredLength, which adds them up for a fitting group, and for LayoutNow, which
 * walks them with a running offset. Nested fitting groups are laid out before anything is
 * measured, because Items reads the size they have just given themselves.
 */
#include "engine/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"

#include <vector>

namespace Engine {

namespace {

struct Item {
    RectTransform* Rect;
    // Along the group's line.
    float Length;
};

// The children the group places, each with the length it gets.
std::vector<Item> Items(const GameObject& object, bool vertical) {
    std::vector<Item> items;
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.GetChild(i);
        RectTransform* rect = child.GetRectTransform();
        const LayoutElement* element = child.GetComponent<LayoutElement>();
        // The object's own active flag is tested, not its parents', so a group can measure its
        // children while it is itself hidden.
        if (!child.ActiveSelf() || rect == nullptr || (element != nullptr && element->IgnoreLayout())) {
            continue;
        }
        const Vector2 size = rect->Size();
        float length = vertical ? size.y : size.x;
        if (element != nullptr) {
            length = vertical ? element->HeightFor(length) : element->WidthFor(length);
        }
        items.push_back({rect, length});
    }
    return items;
}

} // namespace

void LayoutGroup::SetLayoutEveryFrame(bool everyFrame) {
    mLayoutEveryFrame = everyFrame;
    SetUpdating(everyFrame);
}

void LayoutGroup::Update(float deltaTime) {
    (void)deltaTime;
    LayoutNow();
}

float LayoutGroup::PreferredLength() const {
    const bool vertical = mAxis == Axis::Vertical;
    const std::vector<Item> items = Items(GetGameObject(), vertical);
    float length = vertical ? mPadding.Top + mPadding.Bottom : mPadding.Left + mPadding.Right;
    for (const Item& item : items) {
        length += item.Length;
    }
    // The count is unsigned, so an empty group must skip this or size() - 1 would wrap. Three
    // children of 20 with spacing 5 and padding 10 at both ends give 20 + 60 + 10 = 90.
    if (!items.empty()) {
        length += mSpacing * static_cast<float>(items.size() - 1);
    }
    return length;
}

void LayoutGroup::LayoutNow() {
    GameObject& self = GetGameObject();
    RectTransform* own = self.GetRectTransform();
    if (own == nullptr) {
        return;
    }
    // One call reaches lists nested several deep, since each fitting child does the same for its
    // own children first.
    for (int i = 0; i < self.ChildCount(); ++i) {
        GameObject& child = self.GetChild(i);
        LayoutGroup* nested = child.GetComponent<LayoutGroup>();
        if (child.ActiveSelf() && nested != nullptr && nested->Enabled() && nested->Fits()) {
            nested->LayoutNow();
        }
    }
    const bool vertical = mAxis == Axis::Vertical;
    if (mFit) {
        const Vector2 size = own->Size();
        own->SetSize(vertical ? Vector2{size.x, PreferredLength()} : Vector2{PreferredLength(), size.y});
    }
    const Vector2 ownSize = own->Size();
    const float inner =
        vertical ? ownSize.x - mPadding.Left - mPadding.Right : ownSize.y - mPadding.Top - mPadding.Bottom;
    float along = vertical ? mPadding.Top : mPadding.Left;
    // The whole list is measured before the first child is resized, so no length depends on a
    // sibling already placed.
    for (const Item& item : Items(self, vertical)) {
        RectTransform& rect = *item.Rect;
        const Vector2 current = rect.Size();
        const float cross = mControlCross ? inner : (vertical ? current.x : current.y);
        const Vector2 size = vertical ? Vector2{cross, item.Length} : Vector2{item.Length, cross};
        const float left = vertical ? mPadding.Left : along;
        const float top = vertical ? along : mPadding.Top;
        // Both anchors share one point, so the size delta below is the child's full size.
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetSizeDelta(size);
        const Vector2 pivot = rect.Pivot();
        // Up is positive, so going down the line makes y more negative. A 100 by 20 child with a
        // centred pivot, left 10 and top 30, lands at (60, -40).
        rect.SetAnchoredPosition({left + pivot.x * size.x, -top - (1.0f - pivot.y) * size.y});
        along += item.Length + mSpacing;
    }
}

} // namespace Engine
