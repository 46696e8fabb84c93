#pragma once

#include "engine/ComponentHandle.h"
#include "engine/ComponentTypeName.h"
#include "engine/GameObject.h"
#include "engine/ObjectHandle.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"
#include "engine/TemplateRegistry.h"
#include "engine/Transform.h"
#include "engine/VerticalLayoutGroup.h"
#include "framework/LinqExtension.h"
#include "framework/Log.h"
#include "framework/scene/PaginatorScroll.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Game::Utils {

// Shows a list of models as the rows of a vertical list inside a scroll view,
// one view of type V per model, reusing the row objects from one Refresh to
// the next instead of building them afresh: a shop list refreshed on every
// purchase would otherwise churn through objects and lose the scroll place.
//
// The row template is a child of the list's content object, and so is every
// other row. At construction every child of the content object, the template
// included, goes into the pool of unused rows (deactivated), so the rows that
// are already there are used first, in their sibling order. A row beyond the
// pool is made by `makeView`, as the last child of the content object: our
// templates are factories (TemplateRegistry), not living objects to copy.
//
// Rows are held by handle, so a row destroyed behind the list's back is
// forgotten at the next call instead of being touched.
template <class M, class V> class Paginator {
public:
    // Fills one row from one model; called on every Refresh for every row.
    using Initializer = std::function<void(const M& model, V& view)>;
    // Makes a new row as the last child of the content object; nullptr when
    // it cannot.
    using ViewFactory = std::function<V*(Engine::GameObject& parent)>;

    Paginator(V& view, Initializer onInitialize, ViewFactory makeView)
        : mScene(&view.GetScene()), mView(Engine::Scene::HandleOf(view)),
          mOnInitialize(std::move(onInitialize)), mMakeView(std::move(makeView)) {
        Engine::GameObject* parent = view.GetGameObject().Parent();
        if (parent == nullptr) {
            Log::Error("[Paginator] the row template '" + view.GetGameObject().Name() +
                       "' has no content object above it");
            Dispose(view);
            return;
        }
        mViewParent = parent->Handle();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            Engine::GameObject& child = parent->GetChild(i);
            if (V* row = child.GetComponent<V>()) {
                Dispose(*row);
            } else {
                Log::Warning("[Paginator] '" + child.Name() + "' under '" + parent->Name() + "' has no " +
                             Engine::ComponentTypeName<V>() + "; it is left alone");
            }
        }
    }

    Paginator(std::span<const M> models, V& view, Initializer onInitialize, ViewFactory makeView)
        : Paginator(view, std::move(onInitialize), std::move(makeView)) {
        Refresh(models);
    }

    // A factory that instantiates the named template and takes its V. The
    // registry must outlive the paginator (it lives with the game's Resources).
    static ViewFactory FromTemplate(const Engine::TemplateRegistry& templates, std::string name) {
        return [&templates, name = std::move(name)](Engine::GameObject& parent) -> V* {
            Engine::GameObject* made = templates.Instantiate(name, parent.GetScene(), &parent);
            if (made == nullptr) {
                return nullptr;
            }
            V* view = made->GetComponent<V>();
            if (view == nullptr) {
                Log::Error("[Paginator] template '" + name + "' has no " + Engine::ComponentTypeName<V>());
                parent.GetScene().Destroy(*made);
            }
            return view;
        };
    }

    // The rows in use, in model order.
    std::vector<V*> Views() const {
        std::vector<V*> views;
        views.reserve(mViewsActive.size());
        for (const Engine::ComponentHandle<V>& handle : mViewsActive) {
            if (V* view = Live(handle)) {
                views.push_back(view);
            }
        }
        return views;
    }

    // Row i shows model i: the rows in use keep their places and are filled
    // again, surplus rows go back to the pool, missing rows come from the pool
    // (oldest first) and then from the factory. Each row is moved to sibling
    // position i. Then the content's layout group, if any, lays the rows out
    // at once, so a scroll right after measures the new length, and the
    // enclosing scroll view is held within that length: a list that shrank
    // while scrolled far down would otherwise show an empty view.
    void Refresh(std::span<const M> models) {
        Forget(mViewsActive);
        const int n = static_cast<int>(models.size());
        const int a = static_cast<int>(mViewsActive.size());
        for (int i = 0; i < std::max(n, a); ++i) {
            if (i >= n) {
                Dispose(*mScene->Resolve(mViewsActive[i]));
            } else if (i < a) {
                Place(*mScene->Resolve(mViewsActive[i]), models[i], i);
            } else {
                V* view = CreateView();
                if (view == nullptr) {
                    Log::Error("[Paginator] no row for model " + std::to_string(i) + " of " +
                               std::to_string(n) + "; the list stops there");
                    break;
                }
                Place(*view, models[i], i);
                mViewsActive.push_back(Engine::Scene::HandleOf(*view));
            }
        }
        if (static_cast<int>(mViewsActive.size()) > n) {
            LinqExtension::Resize(mViewsActive, n);
        }
        if (Engine::GameObject* parent = mScene->Resolve(mViewParent)) {
            if (Engine::VerticalLayoutGroup* group = parent->GetComponent<Engine::VerticalLayoutGroup>()) {
                group->LayoutNow();
            }
            if (Engine::ScrollRect* scroll = PaginatorScroll::Enclosing(*parent)) {
                scroll->ScrollBy(0.0f);
            }
        }
    }

    // Scrolls the view that encloses the rows so that row `index` shows, at once.
    void ScrollTo(int index) {
        if (Engine::ScrollRect* scroll = EnclosingScroll("ScrollTo")) {
            scroll->SetVerticalNormalizedPosition(GetPosition(*scroll, index));
        }
    }

    // The same, moving there over PaginatorScroll::AnimatedScrollSeconds.
    void AnimatedScrollTo(int index) {
        if (Engine::ScrollRect* scroll = EnclosingScroll("AnimatedScrollTo")) {
            PaginatorScroll::Animate(*scroll, GetPosition(*scroll, index));
        }
    }

    // The oldest pooled row, or a new one from the factory when the pool is
    // empty, activated; nullptr when neither gives one.
    V* CreateView() {
        V* view = nullptr;
        while (view == nullptr && !mViewsChache.empty()) {
            view = Live(mViewsChache.front());
            mViewsChache.pop_front();
        }
        if (view == nullptr) {
            Engine::GameObject* parent = mScene->Resolve(mViewParent);
            if (parent == nullptr || parent->IsMarkedForDestroy() || !mMakeView) {
                return nullptr;
            }
            view = mMakeView(*parent);
            if (view == nullptr) {
                return nullptr;
            }
        }
        view->GetGameObject().SetActive(true);
        return view;
    }

    // Deactivates the row and pools it. A row already pooled is not pooled
    // twice, so it can never be handed out for two models at once.
    void Dispose(V& view) {
        const Engine::ComponentHandle<V> handle = Engine::Scene::HandleOf(view);
        if (std::find(mViewsChache.begin(), mViewsChache.end(), handle) == mViewsChache.end()) {
            mViewsChache.push_back(handle);
        }
        view.GetGameObject().SetActive(false);
    }

    // The pitch of one row (PaginatorScroll::ItemHeight of the template).
    float GetItemHeight() const {
        V* view = Live(mView);
        return view != nullptr ? PaginatorScroll::ItemHeight(view->GetGameObject()) : 0.0f;
    }

    // The vertical normalised position that shows row `index` in `scroll`,
    // counting the rows in use that are active and enabled.
    float GetPosition(const Engine::ScrollRect& scroll, int index) const {
        const Engine::RectTransform* rect = scroll.GetGameObject().GetRectTransform();
        const float viewHeight = rect != nullptr ? rect->Size().y : 0.0f;
        int active = 0;
        for (const V* view : Views()) {
            active += view->IsActiveAndEnabled() ? 1 : 0;
        }
        return PaginatorScroll::Position(viewHeight, GetItemHeight(), active, index);
    }

private:
    V* Live(Engine::ComponentHandle<V> handle) const {
        V* view = mScene->Resolve(handle);
        return view != nullptr && !view->IsMarkedForDestroy() ? view : nullptr;
    }

    void Forget(std::vector<Engine::ComponentHandle<V>>& handles) const {
        const auto gone = [this](Engine::ComponentHandle<V> handle) { return Live(handle) == nullptr; };
        const auto from = std::remove_if(handles.begin(), handles.end(), gone);
        if (from != handles.end()) {
            Log::Warning("[Paginator] " + std::to_string(handles.end() - from) +
                         " row(s) were destroyed behind the list; they are forgotten");
            handles.erase(from, handles.end());
        }
    }

    void Place(V& view, const M& model, int index) {
        view.GetTransform().SetSiblingIndex(index);
        if (mOnInitialize) {
            mOnInitialize(model, view);
        }
    }

    Engine::ScrollRect* EnclosingScroll(const char* call) const {
        V* view = Live(mView);
        Engine::ScrollRect* scroll =
            view != nullptr ? PaginatorScroll::Enclosing(view->GetGameObject()) : nullptr;
        if (scroll == nullptr) {
            Log::Warning(std::string("[Paginator] ") + call + ": no scroll view encloses the list");
        }
        return scroll;
    }

    Engine::Scene* mScene;
    Engine::ComponentHandle<V> mView;
    Initializer mOnInitialize;
    ViewFactory mMakeView;
    Engine::ObjectHandle mViewParent;
    // Unused rows, inactive, oldest first.
    std::deque<Engine::ComponentHandle<V>> mViewsChache;
    // The rows in use, in model order.
    std::vector<Engine::ComponentHandle<V>> mViewsActive;
};

} // namespace Game::Utils
