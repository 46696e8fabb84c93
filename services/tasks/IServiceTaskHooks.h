#pragma once

namespace Game::Services {

class ServiceTask;

// What a task tells its listeners: the analytics and the HUD's bubbles.
class IServiceTaskHooks {
public:
    virtual ~IServiceTaskHooks() = default;

    // The current step has just become claimable.
    virtual void OnAchieved(ServiceTask& task) = 0;
    // A step was claimed; its reward is already paid.
    virtual void OnClaimed(ServiceTask& task) = 0;
    // At every evaluation of a task whose steps are all claimed.
    virtual void OnComplete(ServiceTask& task) = 0;
};

class ServiceTaskHooksDefault final : public IServiceTaskHooks {
public:
    void OnAchieved(ServiceTask&) override {}
    void OnClaimed(ServiceTask&) override {}
    void OnComplete(ServiceTask&) override {}
};

} // namespace Game::Services
