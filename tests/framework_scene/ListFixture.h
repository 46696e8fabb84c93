#pragma once

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateRegistry.h"
#include "engine/VerticalLayoutGroup.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/scene/Paginator.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

// A list row that remembers the model it was last filled with.
class RowView : public Engine::Component {
public:
    int Model = -1;
    int Fills = 0;
};

// A shop-like list on a 1000×2000 screen: a 400-pixel scroll view at
// (0, 1000) over a content object whose layout group stacks 90-pixel rows
// 10 pixels apart, so one row takes 100 pixels and four fit the view. The
// content holds the row template "Row" and, on request, more ready-made rows
// after it. New rows come from the registered template "Row", counted.
class ListFixture {
public:
    static constexpr float RowHeight = 90.0f;
    static constexpr float Spacing = 10.0f;
    static constexpr float Pitch = RowHeight + Spacing;
    static constexpr float ViewHeight = 400.0f;

    using List = Game::Utils::Paginator<int, RowView>;

    Engine::HeadlessBackend Backend{1000, 2000};
    Engine::Scene& Scene = Backend.GetScene();
    Engine::TemplateRegistry Templates;
    int Made = 0;

    Engine::GameObject& CanvasObject = MakeCanvas();
    Engine::GameObject& View = MakeBox(CanvasObject, "Scroll", {0, 1000, 1000, ViewHeight});
    Engine::ScrollRect& Scroll = View.AddComponent<Engine::ScrollRect>();
    Engine::GameObject& Content = MakeContent();
    RowView& Template = MakeRow(Content, "Row");

    explicit ListFixture(int extraRows = 0) {
        for (int i = 0; i < extraRows; ++i) {
            MakeRow(Content, "Extra" + std::to_string(i));
        }
        Templates.Register("Row", [this](Engine::Scene&, Engine::GameObject* parent) -> Engine::GameObject& {
            ++Made;
            return MakeRow(*parent, "Made" + std::to_string(Made)).GetGameObject();
        });
    }

    List MakeList() {
        return List(
            Template,
            [](const int& model, RowView& view) {
                view.Model = model;
                ++view.Fills;
            },
            List::FromTemplate(Templates, "Row"));
    }

    static std::vector<int> Models(int count, int first = 1000) {
        std::vector<int> models;
        for (int i = 0; i < count; ++i) {
            models.push_back(first + i);
        }
        return models;
    }

    // The models of the rows that overlap the viewport, top first.
    std::vector<int> VisibleModels(const List& list) const {
        const Engine::Rect viewport = View.GetRectTransform()->GetWorldRect();
        std::vector<std::pair<float, int>> seen;
        for (const RowView* row : list.Views()) {
            const Engine::Rect r = row->GetGameObject().GetRectTransform()->GetWorldRect();
            if (row->IsActiveAndEnabled() && r.Max().y > viewport.y && r.y < viewport.Max().y) {
                seen.emplace_back(-r.Max().y, row->Model);
            }
        }
        std::sort(seen.begin(), seen.end());
        std::vector<int> models;
        for (const auto& [top, model] : seen) {
            models.push_back(model);
        }
        return models;
    }

    // The models a player should see: the rows whose 90 pixels overlap the
    // 400 pixels the content is scrolled to, counted from the content's top.
    std::vector<int> ExpectedVisible(const std::vector<int>& models) const {
        const float scrolled = Content.GetRectTransform()->GetWorldRect().Max().y -
                               View.GetRectTransform()->GetWorldRect().Max().y;
        std::vector<int> expected;
        for (int i = 0; i < static_cast<int>(models.size()); ++i) {
            const float top = Pitch * static_cast<float>(i);
            if (top < scrolled + ViewHeight && top + RowHeight > scrolled) {
                expected.push_back(models[static_cast<std::size_t>(i)]);
            }
        }
        return expected;
    }

    Engine::GameObject& MakeBox(Engine::GameObject& parent, const std::string& name, Engine::Rect rect) {
        Engine::GameObject& object = Scene.CreateUIObject(name, &parent);
        Engine::RectTransform& t = *object.GetRectTransform();
        t.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        t.SetPivot({0.0f, 0.0f});
        t.SetAnchoredPosition(rect.Min());
        t.SetSizeDelta(rect.Size());
        return object;
    }

    RowView& MakeRow(Engine::GameObject& parent, const std::string& name) {
        Engine::GameObject& row = MakeBox(parent, name, {0, 0, 1000, RowHeight});
        row.AddComponent<Engine::LayoutElement>().SetMinHeight(RowHeight);
        return row.AddComponent<RowView>();
    }

private:
    Engine::GameObject& MakeCanvas() {
        Engine::GameObject& object = Scene.CreateUIObject("Canvas");
        object.AddComponent<Engine::Canvas>(Backend.GetRuntime().GetScreen());
        return object;
    }

    // Pinned to the top of the view, as wide as it, as tall as its rows.
    Engine::GameObject& MakeContent() {
        Engine::GameObject& content = Scene.CreateUIObject("Content", &View);
        Engine::RectTransform& t = *content.GetRectTransform();
        t.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        t.SetPivot({0.5f, 1.0f});
        t.SetAnchoredPosition({0.0f, 0.0f});
        t.SetSizeDelta({0.0f, 0.0f});
        Engine::VerticalLayoutGroup& group = content.AddComponent<Engine::VerticalLayoutGroup>();
        group.SetSpacing(Spacing);
        group.SetFitHeight(true);
        Scroll.SetContent(&t);
        return content;
    }
};

} // namespace Testing
