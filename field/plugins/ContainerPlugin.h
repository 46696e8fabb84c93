#pragma once

#include "field/plugins/IPlugin.h"

#include <exception>
#include <memory>
#include <vector>

namespace Game::Plugins {

// The board's plugins in registration order, fed every event in that order.
// The composition root fills it once before the board starts. Plugins are
// shared: the ship service is one as well as being a service.
//
// Only OnUpdate and OnClick are gated, by the container's own pause flag,
// which nothing in the game sets. A plugin that throws is logged and skipped
// for that event, so one faulty plugin cannot stop coin payouts or the rest
// of a merge's reports.
class ContainerPlugin final : public IPlugin {
public:
    // Appends; a null plugin is ignored.
    void Add(std::shared_ptr<IPlugin> plugin);

    // The first registered plugin of type T, or none.
    template <class T> T* GetPlugin() const {
        for (const std::shared_ptr<IPlugin>& plugin : mPlugins) {
            if (T* match = dynamic_cast<T*>(plugin.get())) {
                return match;
            }
        }
        return nullptr;
    }

    // Sets the pause flag of every registered plugin of type T.
    template <class T> void PausePlugin(bool isPaused) {
        for (std::size_t i = 0; i < mPlugins.size(); ++i) {
            if (dynamic_cast<T*>(mPlugins[i].get()) != nullptr) {
                try {
                    mPlugins[i]->SetIsPaused(isPaused);
                } catch (...) {
                    Report("SetIsPaused", i, std::current_exception());
                }
            }
        }
    }

    std::size_t Count() const { return mPlugins.size(); }
    // In registration order.
    const std::vector<std::shared_ptr<IPlugin>>& Plugins() const { return mPlugins; }
    bool IsPaused() const { return mIsPaused; }

    void SetIsPaused(bool isPaused) override { mIsPaused = isPaused; }
    void Initialize(Views::ViewLevel& level) override;
    void OnCreated(Views::ViewBuilding& building) override;
    void OnUnpacked(Views::ViewBuilding& building) override;
    void OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) override;
    void OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) override;
    void OnTrashed(Views::ViewBuilding& building) override;
    void OnDisposed(Views::ViewBuilding& building) override;
    void OnClick(Views::ViewBuilding& building) override;
    void OnUpdate(float deltaTime) override;

private:
    // Every plugin registered when the event began, in order; one added
    // meanwhile waits for the next event.
    template <class Call> void ForEach(const char* operation, const Call& call) const;
    // Logs what a plugin threw, with its place in the list (counted from 1).
    static void Report(const char* operation, std::size_t index, std::exception_ptr error);

    std::vector<std::shared_ptr<IPlugin>> mPlugins;
    bool mIsPaused = false;
};

} // namespace Game::Plugins
