#pragma once

#include "framework/IJob.h"

#include <memory>

namespace Game::Utils::Jobs {

// A job made of other jobs. Add returns the set itself so calls chain.
class IJobSet : public IJob {
public:
    virtual IJobSet& Add(std::shared_ptr<IJob> job) = 0;
};

} // namespace Game::Utils::Jobs
