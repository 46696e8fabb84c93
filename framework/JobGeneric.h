#pragma once

#include "framework/IJob.h"

#include <functional>

namespace Game::Utils::Job {

// Done on the first step where its function returns true. The function gets
// the frame's delta time; waits ignore it, delays and countdowns spend it.
class JobGeneric : public Jobs::IJob {
public:
    using Function = std::function<bool(float deltaTime)>;

    // An empty function is done on its first step.
    explicit JobGeneric(Function func) : mFunc(std::move(func)) {}

    bool IsDone() const override { return mIsDone; }
    void Update(float deltaTime) override;

private:
    Function mFunc;
    bool mIsDone = false;
};

} // namespace Game::Utils::Job
