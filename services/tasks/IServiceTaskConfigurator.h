#pragma once

namespace Game::Services {

class ServiceTasks;

// Fills the task engine with its counters and tasks at start-up.
class IServiceTaskConfigurator {
public:
    virtual ~IServiceTaskConfigurator() = default;
    virtual void Configurate(ServiceTasks& tasks) = 0;
};

} // namespace Game::Services
