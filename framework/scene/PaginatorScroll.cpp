/*
 * Measures how tall a list row is, turns a row index into a scroll position, and moves a scroll
 * view there. The caller links these steps, since nothing is stored between calls. The move is a
 * tween when a job runner takes it and a direct write otherwise.
 */
#include "framework/scene/PaginatorScroll.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayoutGroup.h"
#include "framework/Job.h"
#include "framework/scene/Line.h"
#include "framework/scene/SceneJob.h"

#include <algorithm>

namespace Game::Utils {

namespace {

float RectHeight(const Engine::GameObject& object) {
    const Engine::RectTransform* rect = object.GetRectTransform();
    return rect != nullptr ? rect->Size().y : 0.0f;
}

} // namespace

float PaginatorScroll::ItemHeight(const Engine::GameObject& rowTemplate) {
    const Engine::LayoutElement* element = rowTemplate.GetComponent<Engine::LayoutElement>();
    const Engine::VerticalLayoutGroup* group =
        rowTemplate.GetComponentInParent<Engine::VerticalLayoutGroup>();
    if (element == nullptr || group == nullptr) {
        return RectHeight(rowTemplate);
    }
    // A minimum height of exactly 0 counts as set, so the pitch is then the spacing alone.
    const float height = element->MinHeight() >= 0.0f ? element->MinHeight() : RectHeight(rowTemplate);
    return group->Spacing() + height;
}

float PaginatorScroll::Position(float viewHeight, float itemHeight, int activeCount, int index) {
    // Written as a negation so that a NaN height is caught along with zero and negative ones.
    if (!(itemHeight > 0.0f)) {
        return 1.0f;
    }
    const float topX = viewHeight / itemHeight - 1.0f;
    const float lastX = static_cast<float>(activeCount - 1);
    const float x = static_cast<float>(index);
    // Both points of the line would share one x, leaving no slope to divide by. With a view of
    // 300, a pitch of 100 and 3 rows, both are 2.
    if (topX == lastX) {
        return x >= lastX ? 0.0f : 1.0f;
    }
    // With a view of 300, a pitch of 100 and 10 rows, the line runs from x 2 to x 9, so index 5
    // gives 1 - 3/7, about 0.57.
    return std::clamp(Line::GetY({topX, 1.0f}, {lastX, 0.0f}, x), 0.0f, 1.0f);
}

Engine::ScrollRect* PaginatorScroll::Enclosing(const Engine::GameObject& object) {
    return object.GetComponentInParent<Engine::ScrollRect>();
}

void PaginatorScroll::Animate(Engine::ScrollRect& scroll, float position) {
    if (Job::RunAsync(Job::Scroll(Job::Sequence(), scroll, position, AnimatedScrollSeconds)) == nullptr) {
        // No job runner in this runtime: jump instead of not scrolling at all.
        scroll.SetVerticalNormalizedPosition(position);
    }
}

} // namespace Game::Utils
