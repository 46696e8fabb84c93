#pragma once

#include "engine/ComponentHandle.h"
#include "ui/windows/Window.h"

#include <functional>
#include <memory>

namespace Engine {
class Image;
class Label;
class SpriteAtlas;
} // namespace Engine

namespace Game::Models {
class ModelCity;
}

namespace Game::Services {
class WorldService;
}

namespace Platform {
class VibrationService;
}

namespace Game::UI {

namespace Windows {
class Popups;
}
class ICityAnalytics;
class UIMap;

// Celebrates the city just completed (the data: its ModelCity). It comes in
// behind the HUD when the last building of the city is merged; OK opens the
// map and, a second later, scrolls it to the city that has just started its
// opening wait and starts the new-city tutorial.
class UICityCompleted : public Windows::Window {
public:
    // Between the map opening and its scroll to the next city.
    static constexpr float ScrollDelay = 1.0f;

    using Window::Window;

    void SetWorldService(Services::WorldService* world) { mWorldService = world; }
    Services::WorldService* WorldService() const { return mWorldService; }
    void SetPopups(Windows::Popups* popups) { mPopups = popups; }
    Windows::Popups* Popups() const { return mPopups; }
    void SetMap(UIMap* map) { mMap = map; }
    UIMap* Map() const { return mMap; }
    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }
    void SetAnalytics(std::shared_ptr<ICityAnalytics> analytics) { mAnalytics = std::move(analytics); }
    ICityAnalytics* Analytics() const { return mAnalytics.get(); }
    void SetVibration(const Platform::VibrationService* vibration) { mVibration = vibration; }
    const Platform::VibrationService* Vibration() const { return mVibration; }
    // The new-city tutorial's entry; none: no tutorial follows.
    void SetNewCityTutorial(std::function<void()> run) { mRunNewCityTutorial = std::move(run); }
    const std::function<void()>& NewCityTutorial() const { return mRunNewCityTutorial; }

    // Scene-set widgets.
    Engine::ComponentHandle<Engine::Label> HeaderText;
    Engine::ComponentHandle<Engine::Image> City;

    void ClickOk();
    void ClickClose() override;

    // The city the window celebrates; none before the first showing.
    const std::shared_ptr<Models::ModelCity>& CompletedCity() const { return mModelCity; }

protected:
    void OnInitialize(const std::any& data) override;
    void OnAppearing() override;
    void OnAppeared() override;

private:
    Services::WorldService* mWorldService = nullptr;
    Windows::Popups* mPopups = nullptr;
    UIMap* mMap = nullptr;
    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    std::shared_ptr<ICityAnalytics> mAnalytics;
    const Platform::VibrationService* mVibration = nullptr;
    std::function<void()> mRunNewCityTutorial;
    std::shared_ptr<Models::ModelCity> mModelCity;
};

} // namespace Game::UI
