#pragma once

#include "engine/ComponentHandle.h"
#include "engine/Scene.h"
#include "framework/IJob.h"

#include <cstdint>

namespace Game::Animation {

// A scene component's run as a job the runner can hold: the component lives
// in the scene, the job only names it by handle and by the number of the
// run it was started as. It is done once the component is gone or its
// `Step(run, deltaTime)` answers that this run is over (it ended, or the
// component started another), so a component started again is never
// stepped twice a frame.
template <class T> class ComponentRun final : public Utils::Jobs::IJob {
public:
    ComponentRun(Engine::Scene& scene, Engine::ComponentHandle<T> target, std::uint64_t run)
        : mScene(scene), mTarget(target), mRun(run) {}

    bool IsDone() const override { return mIsDone; }
    void Update(float deltaTime) override {
        T* target = mScene.Resolve(mTarget);
        mIsDone = target == nullptr || !target->Step(mRun, deltaTime);
    }

private:
    Engine::Scene& mScene;
    Engine::ComponentHandle<T> mTarget;
    std::uint64_t mRun;
    bool mIsDone = false;
};

} // namespace Game::Animation
