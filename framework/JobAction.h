#pragma once

#include "framework/IJob.h"

#include <functional>

namespace Game::Utils::Job {

// Calls its action (if it has one) on its first step and is done.
class JobAction : public Jobs::IJob {
public:
    explicit JobAction(std::function<void()> action) : mAction(std::move(action)) {}

    bool IsDone() const override { return mIsDone; }
    void Update(float deltaTime) override;

private:
    std::function<void()> mAction;
    bool mIsDone = false;
};

} // namespace Game::Utils::Job
