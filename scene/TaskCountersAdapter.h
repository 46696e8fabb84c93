#pragma once

#include "field/IFieldTaskCounters.h"
#include "ui/IHudTaskCounters.h"

#include <memory>

namespace Game::Services {
class ServiceTasks;
}

namespace Game::Scenes {

// The task engine's counters as the board, the HUD and the shop advance
// them: one engine, seen through the narrow interface of each layer.
class TaskCountersAdapter final : public Views::IFieldTaskCounters, public UI::IHudTaskCounters {
public:
    explicit TaskCountersAdapter(std::shared_ptr<Services::ServiceTasks> tasks) : mTasks(std::move(tasks)) {}

    void Merge() override;
    void Get(int level) override;
    void Box() override;
    void Buy() override;
    void Video() override;
    void Mul() override;

private:
    std::shared_ptr<Services::ServiceTasks> mTasks;
};

} // namespace Game::Scenes
