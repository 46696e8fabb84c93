/*
 * Lists the world's cities as cards in reverse order and carries out what a tap on a card asks
 * for. Each opening first stores the running board's layout, then refreshes the cards. The cards
 * call back into the map: a pending city leads to the reward window, a locked one to a toast, and
 * an open one to SwitchCity, which changes the active city and closes the map. The services are
 * plain pointers set from outside, and a step whose service is null is skipped.
 */
#include "ui/UIMap.h"

#include "core/models/ModelCity.h"
#include "engine/Scene.h"
#include "framework/Log.h"
#include "services/IViewLevel.h"
#include "services/WorldService.h"
#include "ui/ICityAnalytics.h"
#include "ui/UIMapCity.h"
#include "ui/UIMessageExtensions.h"
#include "ui/UINewCityReward.h"
#include "ui/windows/LastPresentationStrategy.h"
#include "ui/windows/Popups.h"

#include <algorithm>
#include <string>

namespace Game::UI {

namespace {

std::string NameOf(Config::City city) { return std::string(Config::EnumName(city)); }

} // namespace

void UIMap::OnInitialize(const std::any&) {
    KeepLiveLayout();
    BuildCards();
    if (mAnalytics) {
        mAnalytics->OnMapOpened();
    }
}

// The world service, an active city and a level are all needed. With one of them missing nothing
// is stored, and the city keeps the layout it had.
void UIMap::KeepLiveLayout() {
    if (mWorldService == nullptr || mWorldService->ActiveCity() == nullptr || mWorldService->Level() == nullptr) {
        return;
    }
    mWorldService->SetCityLayout(mWorldService->ActiveCity()->CityAlias, mWorldService->Level()->GetState());
}

// The paginator is made once, on the first opening that finds the card template; later openings
// only refresh it. Without a template the method returns early, so mShown stays empty, CardIndex
// finds no city, and the next opening tries again.
void UIMap::BuildCards() {
    if (!mPaginator) {
        UIMapCity* item = GetScene().Resolve(Item);
        if (item == nullptr) {
            Utils::Log::Error("[UIMap] No card template; the map lists no city");
            return;
        }
        mPaginator = std::make_unique<List>(
            *item, [this](const std::shared_ptr<Models::ModelCity>& city, UIMapCity& card) {
                card.Initialize(*this, city);
            },
            mItemFactory);
    }
    // Cities A, B, C become C, B, A, so C gets card 0 and A gets card 2. CardIndex and the scrolls
    // count positions in mShown, so it must hold the same order that Refresh is given.
    mShown.clear();
    if (mWorldService != nullptr) {
        mShown.assign(mWorldService->Cities().rbegin(), mWorldService->Cities().rend());
    }
    mPaginator->Refresh(mShown);
}

std::vector<UIMapCity*> UIMap::Cards() const {
    return mPaginator ? mPaginator->Views() : std::vector<UIMapCity*>{};
}

// Matches by alias and not by pointer, so a different model object of the same city still finds
// its card.
std::optional<int> UIMap::CardIndex(const Models::ModelCity& city) const {
    const auto found = std::find_if(mShown.begin(), mShown.end(), [&city](const auto& shown) {
        return shown->CityAlias == city.CityAlias;
    });
    if (found == mShown.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - mShown.begin());
}

void UIMap::ScrollTo(int index) {
    if (mPaginator) {
        mPaginator->AnimatedScrollTo(index);
    }
}

// The first city is the last entry of the reversed list: with three cities this scrolls to 2. An
// empty list is skipped, as its index would be -1.
void UIMap::ScrollToFirstItem() {
    if (!mShown.empty()) {
        ScrollTo(static_cast<int>(mShown.size()) - 1);
    }
}

void UIMap::ScrollToCity(const Models::ModelCity& city) {
    if (const std::optional<int> index = CardIndex(city)) {
        ScrollTo(*index);
    }
}

// Returns a copy, so OpenNewCityReward can attach the city model to it without changing the table.
// If a city has two rows, the first one wins.
std::optional<Models::ModelNewCityReward> UIMap::GetNewCityReward(Config::City city) const {
    const auto found = std::find_if(mRewards.begin(), mRewards.end(),
                                    [city](const Models::ModelNewCityReward& row) { return row.City == city; });
    if (found == mRewards.end()) {
        return std::nullopt;
    }
    return *found;
}

void UIMap::OpenNewCityReward(const std::shared_ptr<Models::ModelCity>& city) {
    std::optional<Models::ModelNewCityReward> reward = GetNewCityReward(city->CityAlias);
    if (!reward) {
        // The countdown and the video still open the city; there is just
        // nothing to pay with it.
        Utils::Log::Error("[UIMap] No new-city reward for " + NameOf(city->CityAlias) +
                          "; its window offers none");
        reward = Models::ModelNewCityReward(city->CityAlias, Utils::BigInteger(0), Utils::BigInteger(0));
    }
    reward->SetModelCity(city);
    if (mPopups == nullptr) {
        Utils::Log::Error("[UIMap] No window manager; the new-city window cannot open");
        return;
    }
    mPopups->Show<UINewCityReward>(std::make_shared<Windows::LastPresentationStrategy>(false, false), *reward);
}

void UIMap::ShowLockedHint(const Models::ModelCity& city) {
    if (mMessages == nullptr || mWorldService == nullptr) {
        return;
    }
    const std::vector<std::shared_ptr<Models::ModelCity>>& cities = mWorldService->Cities();
    const auto at = std::find_if(cities.begin(), cities.end(),
                                 [&city](const auto& listed) { return listed.get() == &city; });
    // The first city has no predecessor to complete, and a model that is not itself in the list
    // has no known place; neither gets a toast.
    if (at == cities.end() || at == cities.begin()) {
        return;
    }
    // The count belongs to the city listed just before the locked one: with A, B, C and C locked,
    // it is B's level.
    const int buildings = (*(at - 1))->BuildingsLevel();
    if (city.CityAlias == Config::City::London) {
        UIMessageExtensions::LondonNotAvailable(*mMessages, buildings);
    } else if (city.CityAlias == Config::City::Tokyo) {
        UIMessageExtensions::TokyoNotAvailable(*mMessages, buildings);
    }
}

// Without a world service only the switch is skipped; the first-opening event is still considered
// and the map still closes.
void UIMap::SwitchCity(Config::City city) {
    if (mWorldService != nullptr && mWorldService->ActiveCityAlias()) {
        mWorldService->ActiveCityAlias()->SetValue(city);
    }
    SendFirstOpening(city);
    Close();
}

// A city other than London or Tokyo leaves `opened` null and sends nothing. The flag is raised
// before the event goes out, and also when there is no analytics, so a later switch to the same
// city sends no event.
void UIMap::SendFirstOpening(Config::City city) {
    std::shared_ptr<Utils::Parameter<bool>> opened;
    if (city == Config::City::London) {
        opened = mFirstTimeLondonOpened;
    } else if (city == Config::City::Tokyo) {
        opened = mFirstTimeTokyoOpened;
    }
    if (!opened || opened->Value()) {
        return;
    }
    opened->SetValue(true);
    if (mAnalytics) {
        mAnalytics->OnCityOpened(city);
    }
}

void UIMap::OnDispose() {
    if (mOnDisposed) {
        mOnDisposed();
    }
}

void UIMap::ClickClose() {
    Close();
}

} // namespace Game::UI
