/*
 * Makes a vertical scrolling list from a fixed view and a content object that a layout group
 * stretches to fit its rows. Build comes first; its content is then passed to Row once per entry.
 * Callers put their own widgets into the row they get back.
 */
#include "scene/ScrollList.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayoutGroup.h"
#include "scene/UiParts.h"

namespace Game::Scenes {

ScrollList::Parts ScrollList::Build(Engine::Scene& scene, const std::string& name, Engine::GameObject& parent,
                                    Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                                    const Style& style) {
    Engine::GameObject& view = UiParts::Place(scene, name, parent, anchor, position, size);
    Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
    // Across the view's width, hanging from its top edge; the layout grows
    // it downwards to the rows' height.
    Engine::GameObject& content = scene.CreateUIObject("Content", &view);
    Engine::RectTransform& rect = *content.GetRectTransform();
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    // With the anchors at both top corners, a zero delta means exactly the view's width and no
    // height of its own; the height comes from the layout's fitting below.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    Engine::VerticalLayoutGroup& layout = content.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetFitHeight(true);
    layout.SetSpacing(style.Spacing);
    layout.SetPadding(style.Padding);
    scroll.SetContent(&rect);
    return {&scroll, &content, &layout};
}

Engine::GameObject& ScrollList::Row(Engine::GameObject& content, const std::string& name,
                                    Engine::Vector2 size) {
    Engine::GameObject& row = content.GetScene().CreateUIObject(name, &content);
    row.GetRectTransform()->SetSizeDelta(size);
    // The minimum height tells the layout group how much room to reserve, so the row keeps size.y
    // when the content's height is fitted.
    row.AddComponent<Engine::LayoutElement>().SetMinHeight(size.y);
    return row;
}

} // namespace Game::Scenes
