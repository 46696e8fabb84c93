#pragma once

#include "engine/ComponentHandle.h"
#include "engine/ScrollRect.h"
#include "framework/Easings.h"
#include "framework/Tweener.h"

namespace Engine {
class Scene;
}

namespace Game::Utils::Job {

// Scrolls a scroll view: its vertical normalised position (0 shows the
// bottom of the content, 1 the top).
class ScrollPosition : public Jobs::Tweener {
public:
    ScrollPosition(Engine::ScrollRect& scrollRect, float from, float to, float time, Easings::Ease ease);

protected:
    bool WriteAt(float t) override;
    bool WriteEnd() override;

private:
    bool Write(float position) const;

    Engine::Scene* mScene;
    Engine::ComponentHandle<Engine::ScrollRect> mScrollRect;
    float mFrom;
    float mTo;
};

} // namespace Game::Utils::Job
