/*
 * Stacks child rectangles downward from the top padding. Rows picks the children that take part
 * and their heights, and both PreferredHeight and LayoutNow read it, so the measured height and
 * the placed rows agree. LayoutNow settles nested groups first, then its own height, then the
 * rows, since each step reads sizes the one before may have changed.
 */
#include "engine/VerticalLayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"

#include <vector>

namespace Engine {

namespace {

struct Row {
    RectTransform* Rect;
    float Height;
};

// The children the group places, each with the height it gets.
std::vector<Row> Rows(const GameObject& object) {
    std::vector<Row> rows;
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.GetChild(i);
        RectTransform* rect = child.GetRectTransform();
        const LayoutElement* element = child.GetComponent<LayoutElement>();
        if (!child.ActiveSelf() || rect == nullptr || (element != nullptr && element->IgnoreLayout())) {
            continue;
        }
        const float height = rect->Size().y;
        rows.push_back({rect, element != nullptr ? element->HeightFor(height) : height});
    }
    return rows;
}

} // namespace

void VerticalLayoutGroup::SetLayoutEveryFrame(bool everyFrame) {
    mLayoutEveryFrame = everyFrame;
    SetUpdating(everyFrame);
}

void VerticalLayoutGroup::Update(float deltaTime) {
    (void)deltaTime;
    LayoutNow();
}

float VerticalLayoutGroup::PreferredHeight() const {
    const std::vector<Row> rows = Rows(GetGameObject());
    float height = mPadding.Top + mPadding.Bottom;
    for (const Row& row : rows) {
        height += row.Height;
    }
    // Without this check size() - 1 would wrap round on an empty list, as it is unsigned. Three
    // rows have two gaps.
    if (!rows.empty()) {
        height += mSpacing * static_cast<float>(rows.size() - 1);
    }
    return height;
}

void VerticalLayoutGroup::LayoutNow() {
    GameObject& self = GetGameObject();
    RectTransform* own = self.GetRectTransform();
    if (own == nullptr) {
        return;
    }
    for (int i = 0; i < self.ChildCount(); ++i) {
        GameObject& child = self.GetChild(i);
        VerticalLayoutGroup* nested = child.GetComponent<VerticalLayoutGroup>();
        // Nested groups that do not fit their height are skipped, as laying them out would not
        // change the row height read below.
        if (child.ActiveSelf() && nested != nullptr && nested->Enabled() && nested->FitHeight()) {
            nested->LayoutNow();
        }
    }
    if (mFitHeight) {
        own->SetSize({own->Size().x, PreferredHeight()});
    }
    const float innerWidth = own->Size().x - mPadding.Left - mPadding.Right;
    float top = mPadding.Top;
    for (const Row& row : Rows(self)) {
        RectTransform& rect = *row.Rect;
        const float width = mChildControlWidth ? innerWidth : rect.Size().x;
        // With both anchors on the parent's top left corner, the size delta is the size itself and
        // the position is an offset from that corner, y going negative downward.
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetSizeDelta({width, row.Height});
        const Vector2 pivot = rect.Pivot();
        // The position is where the pivot goes. With top 10, pivot.y 0.5 and height 40, y is -10 -
        // 20 = -30, the middle of a row from -10 to -50.
        rect.SetAnchoredPosition({mPadding.Left + pivot.x * width, -top - (1.0f - pivot.y) * row.Height});
        top += row.Height + mSpacing;
    }
}

} // namespace Engine
