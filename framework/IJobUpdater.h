#pragma once

#include "framework/IJob.h"

#include <memory>

namespace Game::Utils::Jobs {

// What the runner steps once per frame: a set of independent jobs.
class IJobUpdater {
public:
    IJobUpdater() = default;
    IJobUpdater(const IJobUpdater&) = delete;
    IJobUpdater& operator=(const IJobUpdater&) = delete;
    virtual ~IJobUpdater() = default;

    // One pass over every job.
    virtual void Update(float deltaTime) = 0;
    virtual bool IsCompleted() const = 0;
    virtual void Add(std::shared_ptr<IJob> job) = 0;
};

} // namespace Game::Utils::Jobs
