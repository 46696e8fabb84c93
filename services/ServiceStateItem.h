#pragma once

#include "core/Container.h"
#include "core/storage/ServiceStorage.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Game::Services {

// The save store's item for a service's state record: loading hands the
// record to the service's setter, saving takes its getter's record. The
// service is resolved from the container each time, so the item can be made
// before the service; without one a load or save of the key fails (the store
// logs it and goes on with the other keys, or keeps the previous save).
class ServiceStateItem {
public:
    template <class Service, class T>
    static std::unique_ptr<ServiceStorage::Storagable<T>> Prepare(Container& container, std::string key,
                                                                  void (Service::*setState)(const T&),
                                                                  T (Service::*getState)() const) {
        return std::make_unique<ServiceStorage::Storagable<T>>(
            key,
            [&container, key, setState](const T& saved) {
                (Resolve<Service>(container, key).*setState)(saved);
            },
            [&container, key, getState] { return (Resolve<Service>(container, key).*getState)(); });
    }

private:
    template <class Service> static Service& Resolve(Container& container, const std::string& key) {
        const std::shared_ptr<Service> service = container.Resolve<Service>();
        if (!service) {
            throw std::logic_error("no service for \"" + key + "\"");
        }
        return *service;
    }
};

} // namespace Game::Services
