#pragma once

#include "engine/ComponentHandle.h"
#include "ui/OfferWindow.h"

#include <cstdint>
#include <memory>

namespace Engine {
class Image;
class Label;
class SpriteAtlas;
} // namespace Engine

namespace Game::Services {
class WorldService;
}

namespace Game::Views {
class ViewBuilding;
}

namespace Game::UI {

class IHudTaskCounters;
class IUpgradeAnalytics;

// The offer to open a tapped box as a better building for a rewarded video
// (the data: the box's view, by handle). The box and the offered building
// stand side by side with their badges in the city. After a video that
// rewarded, the box opens as the offered building; after one that did not,
// the window closes and the box stays packed, to be offered again or not at
// the next tap. The close button and the back key open the box as it was
// packed. Either way the box is settled once: exits are ignored while the
// video plays and once one was taken, and the box itself opens only once.
class UIUpgrade : public OfferWindow {
public:
    using OfferWindow::OfferWindow;

    void SetWorldService(Services::WorldService* world) { mWorld = world; }
    Services::WorldService* WorldService() const { return mWorld; }
    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }
    // A video that upgraded the box counts "video"; none: nothing is counted.
    void SetTasks(std::shared_ptr<IHudTaskCounters> tasks) { mTasks = std::move(tasks); }
    IHudTaskCounters* Tasks() const { return mTasks.get(); }
    void SetAnalytics(std::shared_ptr<IUpgradeAnalytics> analytics) { mAnalytics = std::move(analytics); }
    IUpgradeAnalytics* Analytics() const { return mAnalytics.get(); }

    // Scene-set widgets.
    Engine::ComponentHandle<Engine::Image> CurrentBuilding;
    Engine::ComponentHandle<Engine::Image> NewBuilding;
    Engine::ComponentHandle<Engine::Label> CurrentBuildingTitle;
    Engine::ComponentHandle<Engine::Label> NewBuildingTitle;
    Engine::ComponentHandle<Engine::Label> CurrentBuildingTextBadgeLevel;
    Engine::ComponentHandle<Engine::Label> NewBuildingTextBadgeLevel;

    void ClickVideo() override;
    void ClickBucks() override {}
    void ClickClose() override;
    // Opens the box as the offered building; an upgrade to the city's top
    // building unlocks the next city, as a merge to it would.
    void ApplyUpgrade();

protected:
    void OnInitialize(const std::any& data) override;

private:
    // The box on offer; none once its view is gone or was pooled for
    // another building (a city change under the window).
    Views::ViewBuilding* Building() const;

    Services::WorldService* mWorld = nullptr;
    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    std::shared_ptr<IHudTaskCounters> mTasks;
    std::shared_ptr<IUpgradeAnalytics> mAnalytics;
    Engine::ComponentHandle<Views::ViewBuilding> mBuilding;
    std::uint64_t mGeneration = 0;
    // Set by the first exit of a showing.
    bool mSettled = false;
};

} // namespace Game::UI
