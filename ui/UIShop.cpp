/*
 * Lists the building table through a paginator and keeps the rows in step with the game while the
 * window is open. Opening builds the list, then binds the level, shop state, fields, balances and
 * active city to handlers that redraw rows or labels. BuildList hands each row its model, and
 * RefreshItems then gives it a state, so a rebuilt list needs both in that order. Appearing
 * scrolls by those states, and disposal resumes the level's generator.
 */
#include "ui/UIShop.h"

#include "core/models/ModelCity.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/VerticalLayoutGroup.h"
#include "framework/Binding.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"
#include "services/WorldService.h"
#include "ui/IShopBoard.h"
#include "ui/UIShopItem.h"

#include <algorithm>

namespace Game::UI {

using Scripts::Utils::NumericsExtension;
using Utils::BigInteger;
using Utils::Bind;

void UIShop::ClickClose() {
    Close();
}

bool UIShop::RowAction(Config::SoundType sound, const std::function<void()>& handler) {
    return HandleInput(sound, handler);
}

Models::ModelCity* UIShop::ActiveModelCity() const {
    return mWorldService != nullptr ? mWorldService->ActiveCity() : nullptr;
}

void UIShop::OnInitialize(const std::any&) {
    if (mAnalytics) {
        mAnalytics->OnBuildingShopShown();
    }
    // The rows are built before the bindings are added, so a handler finds them whenever it runs.
    InitPaginator();
    Models::ModelCity* city = ActiveModelCity();
    // Takes a value of whatever type and ignores it: the three sources below differ in type, but
    // each asks for the same full refresh.
    const auto refresh = [this](const auto&) { RefreshItems(); };
    if (city != nullptr && city->UserBuildingLevelMax) {
        Bindings().Add(Bind<int>(city->UserBuildingLevelMax, refresh));
    }
    if (mShopState) {
        Bindings().Add(Bind<UIShopService::Entries>(mShopState, refresh));
    }
    if (mUpdatedFields) {
        Bindings().Add(Bind<std::vector<Views::ViewField*>>(mUpdatedFields, refresh));
    }
    // Makes one handler per balance label. The handle is resolved again at each change, so a label
    // that is absent is skipped.
    const auto money = [this](Engine::ComponentHandle<Engine::Label> handle) {
        return [this, handle](const BigInteger& value) {
            if (Engine::Label* label = GetScene().Resolve(handle)) {
                label->SetText(NumericsExtension::FormatM(value));
            }
        };
    };
    if (mUserRevenueCoins) {
        Bindings().Add(Bind<BigInteger>(mUserRevenueCoins, money(RevenueCoins)));
    }
    if (mUserRevenueBucks) {
        Bindings().Add(Bind<BigInteger>(mUserRevenueBucks, money(RevenueBucks)));
    }
    if (mActiveCity) {
        // New rows have no state of their own yet, so the rebuild is followed by a refresh.
        Bindings().Add(Bind<Config::City>(mActiveCity, [this](const Config::City&) {
            BuildList();
            RefreshItems();
        }));
    }
    if (mAdMediator) {
        // Flows from earlier openings that have ended are dropped first, so the vector does not
        // grow with each opening. One still waiting must be kept, as it is the owner of its
        // running coroutine.
        std::erase_if(mInterstitials, [](const Utils::Task<void>& flow) { return flow.IsDone(); });
        Utils::Task<void> flow = ShowInterstitial(mAdMediator, mAnalytics);
        if (!flow.IsDone()) {
            mInterstitials.push_back(std::move(flow));
        }
    }
}

// Static, with both pointers taken by value: the coroutine frame shares ownership of the mediator
// and the analytics across the wait and never touches the window.
Utils::Task<void> UIShop::ShowInterstitial(std::shared_ptr<Plugins::ViewLevel::IInterstitialMediator> mediator,
                                           std::shared_ptr<IShopAnalytics> analytics) {
    const bool shown = co_await mediator->InterstitialShow();
    if (shown && analytics) {
        analytics->OnInterstitialWatched("shop");
    }
}

void UIShop::OnAppearing() {
    ScrollToRelevantItem();
}

void UIShop::OnDispose() {
    if (mShopService != nullptr && mShopService->Level() != nullptr) {
        mShopService->Level()->ResumeGenerator();
    }
}

void UIShop::InitPaginator() {
    if (!mPaginator) {
        UIShopItem* item = GetScene().Resolve(Item);
        if (item == nullptr) {
            Utils::Log::Error("[UIShop] No row template; the shop lists nothing");
            return;
        }
        // The bind callback is empty because a row also needs the shop and its hidden flag, which
        // BuildList passes in afterwards. The paginator is kept for later openings, and without a
        // template it stays null, which leaves the other list methods with nothing to do.
        mPaginator = std::make_unique<Utils::Paginator<Models::ModelBuilding, UIShopItem>>(
            *item, [](const Models::ModelBuilding&, UIShopItem&) {}, mItemFactory);
    }
    BuildList();
}

void UIShop::BuildList() {
    if (!mPaginator || mWorldService == nullptr) {
        return;
    }
    const Models::ModelCity* city = ActiveModelCity();
    mNotedCity = city != nullptr ? city->CityAlias : Config::City::NewYork;
    // Every row goes back to the pool first, so a city change rebuilds rows
    // from scratch rather than leaving the old city's look on them.
    mPaginator->Refresh({});
    const std::vector<Models::ModelBuilding>& models = mWorldService->ModelBuildings();
    mPaginator->Refresh(models);
    const std::vector<UIShopItem*> rows = mPaginator->Views();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows and models are matched by index, so the views must come in the order of the table.
        rows[i]->Initialize(*this, models[i], models[i].City != mNotedCity);
        rows[i]->UpdateCost();
    }
}

void UIShop::RefreshItems() {
    const Models::ModelCity* city = ActiveModelCity();
    const int highest =
        city != nullptr && city->UserBuildingLevelMax ? city->UserBuildingLevelMax->Value() : 0;
    const int offset = mUserBuildingLevelOffset ? mUserBuildingLevelOffset->Value() : 0;
    // The count is stored before the rows refresh, because each row compares its level with it. A
    // highest level of 7 with an offset of -2 gives 5, and 1 with -2 gives 0.
    mBuildingsCount = std::max(0, highest + offset);
    for (UIShopItem* row : Items()) {
        row->Refresh();
    }
}

void UIShop::ScrollToRelevantItem() {
    if (!mPaginator) {
        return;
    }
    const std::vector<UIShopItem*> rows = Items();
    // Looks for the first locked row of the noted city. With no such row the list keeps its
    // position.
    const auto firstLocked = std::find_if(rows.begin(), rows.end(), [](const UIShopItem* row) {
        return row->State() == UIShopItem::States::Locked && !row->IsHidden();
    });
    if (firstLocked == rows.end()) {
        return;
    }
    // The refresh has just hidden the other cities' rows; the list is laid
    // out again first, or the scroll would measure the rows it had before.
    if (Engine::GameObject* content = rows.front()->GetGameObject().Parent()) {
        if (Engine::VerticalLayoutGroup* group = content->GetComponent<Engine::VerticalLayoutGroup>()) {
            group->LayoutNow();
        }
    }
    const Models::ModelCity* city = ActiveModelCity();
    const int shift = city != nullptr ? city->BuildingLevelShift : 0;
    // Turns a table level into a scroll index by taking off the levels before this city. With a
    // shift of 10, level 16 scrolls to 16 - 9 - 1 = 6; with no shift, level 6 scrolls to 5.
    const int a = shift > 0 ? shift - 1 : 0;
    mPaginator->ScrollTo((*firstLocked)->Level() - a - 1);
}

std::vector<UIShopItem*> UIShop::Items() const {
    return mPaginator ? mPaginator->Views() : std::vector<UIShopItem*>{};
}

} // namespace Game::UI
