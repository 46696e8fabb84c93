/*
 * Each event is wrapped in a small lambda and passed to ForEach, which calls the plugins one after
 * another and hands whatever one throws to Report. The calls are synchronous, so a later plugin
 * sees the board as earlier ones left it.
 */
#include "field/plugins/ContainerPlugin.h"

#include "framework/Log.h"

#include <exception>
#include <string>

namespace Game::Plugins {

// Duplicates are not filtered: a plugin added twice gets each event twice.
void ContainerPlugin::Add(std::shared_ptr<IPlugin> plugin) {
    if (plugin) {
        mPlugins.push_back(std::move(plugin));
    }
}

void ContainerPlugin::Report(const char* operation, std::size_t index, std::exception_ptr error) {
    // This text stays when the thrown object is not a std::exception, as the last handler leaves
    // it unchanged.
    std::string what = "an unknown error";
    try {
        // An exception_ptr cannot be inspected directly, so the error is thrown again to reach its
        // message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Utils::Log::Error(std::string("[ContainerPlugin] ") + operation + " of plugin " +
                      std::to_string(index + 1) + " threw: " + what);
}

template <class Call> void ContainerPlugin::ForEach(const char* operation, const Call& call) const {
    // Plugins are only ever appended, so indexes below this count stay valid: with three plugins,
    // a fourth added by the second leaves the loop ending at the third.
    const std::size_t count = mPlugins.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The plugin itself stays put if one is added meanwhile; only the
        // list's storage may move.
        IPlugin& plugin = *mPlugins[i];
        try {
            call(plugin);
        } catch (...) {
            Report(operation, i, std::current_exception());
        }
    }
}

void ContainerPlugin::Initialize(Views::ViewLevel& level) {
    ForEach("Initialize", [&level](IPlugin& p) { p.Initialize(level); });
}

void ContainerPlugin::OnCreated(Views::ViewBuilding& building) {
    ForEach("OnCreated", [&building](IPlugin& p) { p.OnCreated(building); });
}

void ContainerPlugin::OnUnpacked(Views::ViewBuilding& building) {
    ForEach("OnUnpacked", [&building](IPlugin& p) { p.OnUnpacked(building); });
}

void ContainerPlugin::OnDragged(bool isDragged, Views::ViewBuilding& sourceBuilding) {
    ForEach("OnDragged",
            [isDragged, &sourceBuilding](IPlugin& p) { p.OnDragged(isDragged, sourceBuilding); });
}

void ContainerPlugin::OnMerged(Views::ViewBuilding& from, Views::ViewBuilding& to) {
    ForEach("OnMerged", [&from, &to](IPlugin& p) { p.OnMerged(from, to); });
}

void ContainerPlugin::OnTrashed(Views::ViewBuilding& building) {
    ForEach("OnTrashed", [&building](IPlugin& p) { p.OnTrashed(building); });
}

void ContainerPlugin::OnDisposed(Views::ViewBuilding& building) {
    ForEach("OnDisposed", [&building](IPlugin& p) { p.OnDisposed(building); });
}

void ContainerPlugin::OnClick(Views::ViewBuilding& building) {
    if (mIsPaused) {
        return;
    }
    ForEach("OnClick", [&building](IPlugin& p) { p.OnClick(building); });
}

void ContainerPlugin::OnUpdate(float deltaTime) {
    // Time spent paused is not saved up; the first frame afterwards passes on only its own
    // deltaTime.
    if (mIsPaused) {
        return;
    }
    ForEach("OnUpdate", [deltaTime](IPlugin& p) { p.OnUpdate(deltaTime); });
}

} // namespace Game::Plugins
