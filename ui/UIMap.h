#pragma once

#include "core/models/City.h"
#include "core/models/ModelNewCityReward.h"
#include "engine/ComponentHandle.h"
#include "framework/Parameter.h"
#include "framework/scene/Paginator.h"
#include "ui/windows/Window.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class SpriteAtlas;
}

namespace Game::Models {
class ModelCity;
}

namespace Game::Services {
class WorldService;
}

namespace Game::UI {

namespace Windows {
class Popups;
}
class ICityAnalytics;
class UIMapCity;
class UIMessage;

// The city map: every city as a card, the last city at the top, and the way
// to change city. Choosing an open city plays there; choosing one that
// still waits for its opening shows its countdown and reward (the new-city
// window); a tap on a locked city says what to complete first.
//
// Opening it first keeps the board's live layout with the city being
// played, so the cards (and a switch) start from the board as it stands.
class UIMap : public Windows::Window {
public:
    using CardFactory = Utils::Paginator<std::shared_ptr<Models::ModelCity>, UIMapCity>::ViewFactory;

    using Window::Window;

    // ---- Set by the composition root.
    void SetWorldService(Services::WorldService* world) { mWorldService = world; }
    Services::WorldService* WorldService() const { return mWorldService; }
    // "FirstTimeLondonOpened" and "FirstTimeTokyoOpened".
    void SetFirstTimeLondonOpened(std::shared_ptr<Utils::Parameter<bool>> value) {
        mFirstTimeLondonOpened = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<bool>>& FirstTimeLondonOpened() const {
        return mFirstTimeLondonOpened;
    }
    void SetFirstTimeTokyoOpened(std::shared_ptr<Utils::Parameter<bool>> value) {
        mFirstTimeTokyoOpened = std::move(value);
    }
    const std::shared_ptr<Utils::Parameter<bool>>& FirstTimeTokyoOpened() const {
        return mFirstTimeTokyoOpened;
    }
    void SetNewCityRewards(std::vector<Models::ModelNewCityReward> rewards) { mRewards = std::move(rewards); }
    const std::vector<Models::ModelNewCityReward>& NewCityRewards() const { return mRewards; }
    void SetMessages(UIMessage* messages) { mMessages = messages; }
    UIMessage* Messages() const { return mMessages; }
    void SetPopups(Windows::Popups* popups) { mPopups = popups; }
    Windows::Popups* Popups() const { return mPopups; }
    void SetAnalytics(std::shared_ptr<ICityAnalytics> analytics) { mAnalytics = std::move(analytics); }
    ICityAnalytics* Analytics() const { return mAnalytics.get(); }
    void SetAtlasMega(std::shared_ptr<const Engine::SpriteAtlas> atlas) { mAtlasMega = std::move(atlas); }
    // Called each time the map is disposed (closed, or hidden under another
    // window): the first-play tutorial goes on from there.
    void SetOnDisposed(std::function<void()> hook) { mOnDisposed = std::move(hook); }
    const std::function<void()>& OnDisposed() const { return mOnDisposed; }
    const std::shared_ptr<const Engine::SpriteAtlas>& AtlasMega() const { return mAtlasMega; }

    // ---- Set by the scene: the card template and the factory of more.
    Engine::ComponentHandle<UIMapCity> Item;
    void SetItemFactory(CardFactory factory) { mItemFactory = std::move(factory); }

    // Plays `city` ("CurrentCity" := it, which switches the board), sends its
    // first-opening event, and closes the map. Called from the new-city
    // window too, while the map waits hidden under it: the close then only
    // drops the map's place in the queue.
    void SwitchCity(Config::City city);
    // Animated scrolls to the first city's card (the bottom one) and to `city`'s.
    void ScrollToFirstItem();
    void ScrollToCity(const Models::ModelCity& city);
    // The reward row of `city`; none when the table has none (logged by the caller).
    std::optional<Models::ModelNewCityReward> GetNewCityReward(Config::City city) const;

    // A pending city's card: its countdown and reward, over the map.
    void OpenNewCityReward(const std::shared_ptr<Models::ModelCity>& city);
    // A locked city's card: what to complete before it opens.
    void ShowLockedHint(const Models::ModelCity& city);

    void ClickClose() override;

    // The cards, top to bottom.
    std::vector<UIMapCity*> Cards() const;
    // The card position a scroll to `city` goes to (0 for the last city);
    // none for a city the map does not list.
    std::optional<int> CardIndex(const Models::ModelCity& city) const;

protected:
    void OnInitialize(const std::any& data) override;
    void OnDispose() override;

private:
    using List = Utils::Paginator<std::shared_ptr<Models::ModelCity>, UIMapCity>;

    void KeepLiveLayout();
    void BuildCards();
    void SendFirstOpening(Config::City city);
    void ScrollTo(int index);

    Services::WorldService* mWorldService = nullptr;
    std::shared_ptr<Utils::Parameter<bool>> mFirstTimeLondonOpened;
    std::shared_ptr<Utils::Parameter<bool>> mFirstTimeTokyoOpened;
    std::vector<Models::ModelNewCityReward> mRewards;
    UIMessage* mMessages = nullptr;
    Windows::Popups* mPopups = nullptr;
    std::shared_ptr<ICityAnalytics> mAnalytics;
    std::shared_ptr<const Engine::SpriteAtlas> mAtlasMega;
    CardFactory mItemFactory;
    std::function<void()> mOnDisposed;
    std::unique_ptr<List> mPaginator;
    // The cities as the cards show them: the last city first.
    std::vector<std::shared_ptr<Models::ModelCity>> mShown;
};

} // namespace Game::UI
