#pragma once

#include "core/models/ModelTask.h"
#include "framework/BigInteger.h"

#include <memory>

namespace Game::Services {

// One step of a task: how much its counter must grow, and what claiming it pays.
struct TaskStep {
    // What claiming a step pays.
    class IReward {
    public:
        virtual ~IReward() = default;
        virtual void Apply() = 0;
        virtual Utils::BigInteger GetReward() const = 0;
    };

    // The catalogue row the step was made from; none in a task made by hand.
    std::shared_ptr<const ModelTask> Model;
    Utils::BigInteger ValueMax;
    // None: claiming pays nothing.
    std::shared_ptr<IReward> Reward;
};

} // namespace Game::Services
