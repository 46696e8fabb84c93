/*
 * Draws one building row of the shop and carries out its purchases. The shop first hands the row a
 * model through Initialize, then calls Refresh, which turns the level into a state that SetState
 * shows on the widgets. Clicks pass through the shop's input gate and end in the shop service, by
 * coins or by video. Only a purchase that succeeded is reported to the counters and the analytics.
 * The row holds its own cost, which UpdateCost must renew whenever the service's entry may have
 * changed.
 */
#include "ui/UIShopItem.h"

#include "core/models/ModelCity.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteAtlas.h"
#include "framework/NumericsExtension.h"
#include "ui/IShopBoard.h"
#include "ui/IShopRewardedAd.h"
#include "ui/UIMessage.h"
#include "ui/UIMessageExtensions.h"
#include "ui/UIShop.h"

#include <algorithm>
#include <string>

namespace Game::UI {

using Scripts::Utils::NumericsExtension;

namespace {

// Resolves a handle in the owner's scene. Show and Write below skip a null result, so a row may
// lack some of its widgets.
template <class T> T* Get(const Engine::Component& owner, Engine::ComponentHandle<T> handle) {
    return owner.GetScene().Resolve(handle);
}

template <class T> void Show(const Engine::Component& owner, Engine::ComponentHandle<T> handle, bool shown) {
    if (T* widget = Get(owner, handle)) {
        widget->GetGameObject().SetActive(shown);
    }
}

void Write(const Engine::Component& owner, Engine::ComponentHandle<Engine::Label> handle, std::string text) {
    if (Engine::Label* label = Get(owner, handle)) {
        label->SetText(std::move(text));
    }
}

} // namespace

// Builds a whole row in code: the row object first, then its widgets as children, with a handle to
// each stored on the item.
UIShopItem& UIShopItem::Create(Engine::GameObject& parent) {
    Engine::Scene& scene = parent.GetScene();
    Engine::GameObject& row = scene.CreateUIObject("Item", &parent);
    UIShopItem& item = row.AddComponent<UIShopItem>();
    const auto button = [&scene, &row](const char* name) {
        Engine::GameObject& object = scene.CreateUIObject(name, &row);
        object.AddComponent<Engine::Image>();
        return Engine::Scene::HandleOf(object.AddComponent<Engine::Button>());
    };
    const auto image = [&scene, &row](const char* name) {
        return Engine::Scene::HandleOf(scene.CreateUIObject(name, &row).AddComponent<Engine::Image>());
    };
    const auto label = [&scene, &row](const char* name) {
        return Engine::Scene::HandleOf(scene.CreateUIObject(name, &row).AddComponent<Engine::Label>(""));
    };
    item.ButtonBuyLocked = button("ButtonBuyLocked");
    item.ButtonBuyDisabled = button("ButtonBuyDisabled");
    item.ButtonBuyEnabled = button("ButtonBuyEnabled");
    item.ButtonBuyVideo = button("ButtonBuyVideo");
    item.ImageBuilding = image("ImageBuilding");
    item.ImageInactive = image("ImageInactive");
    item.TextTitle = label("TextTitle");
    item.TextCostDisabled = label("TextCostDisabled");
    item.TextCostEnabled = label("TextCostEnabled");
    item.TextRevenueSec = label("TextRevenueSec");
    item.TextBadgeLevel = label("TextBadgeLevel");
    item.ImageShipUpgrade = image("ImageShipUpgrade");
    // Must follow the handle assignments above, since it resolves the buttons through them.
    item.BindButtons();
    // The row stays inactive until SetState activates it, which it does only for a row that is not
    // hidden.
    row.SetActive(false);
    return item;
}

void UIShopItem::BindButtons() {
    // Emptied first, so that binding again does not pile up entries for the same buttons.
    mButtons.clear();
    // The disabled button is bound too, so a press on it can still explain what is missing. The
    // locked button gets no listener.
    for (Engine::ComponentHandle<Engine::Button> handle : {ButtonBuyDisabled, ButtonBuyEnabled}) {
        if (Engine::Button* button = Get(*this, handle)) {
            mButtons.push_back(button->AddClickListener([this] { ClickBuy(); }));
        }
    }
    if (Engine::Button* button = Get(*this, ButtonBuyVideo)) {
        mButtons.push_back(button->AddClickListener([this] { ClickBuyVideo(); }));
    }
}

void UIShopItem::Initialize(UIShop& shop, const Models::ModelBuilding& model, bool isHidden) {
    mShop = &shop;
    mModel = model;
    mIsHidden = isHidden;
    // The previous state belonged to another model. The row keeps Unknown until Refresh decides
    // anew.
    mState = States::Unknown;
}

// Every link from the shop to the level must exist; a missing one counts as having no free field.
bool UIShopItem::HasFields() const {
    return mShop != nullptr && mShop->ShopService() != nullptr && mShop->ShopService()->Level() != nullptr &&
           mShop->ShopService()->Level()->FieldsAvailable();
}

bool UIShopItem::HasCoins() const {
    // A balance equal to the cost is enough. Without a balance parameter the answer is no.
    return mShop != nullptr && mShop->UserRevenueCoins() &&
           mShop->UserRevenueCoins()->Value() >= mCurrentCost;
}

// Compares the row's level with the shop's count, which must be up to date by then. With a count
// of 5, levels 0 to 4 can be bought with coins, level 5 by video, and 6 and above are locked.
void UIShopItem::Refresh() {
    if (mShop == nullptr) {
        return;
    }
    const int n = mShop->BuildingsCount();
    const int level = Level();
    if (n <= 0) {
        // A count of zero still leaves the first building on sale for coins, where the general
        // rule would offer it only by video.
        SetState(level == 0 ? States::Enabled : States::Locked);
    } else if (level < n) {
        SetState(States::Enabled);
    } else {
        SetState(level == n ? States::EnabledVideo : States::Locked);
    }
}

// Redraws the whole row, not just what differs from the old state, so it also serves when the
// state stays the same but the texts or the cost have changed.
void UIShopItem::SetState(States state) {
    mState = state;
    // A row of another city stays inactive whatever its state.
    GetGameObject().SetActive(!mIsHidden);
    Write(*this, TextTitle, mModel.Name);
    Write(*this, TextRevenueSec, NumericsExtension::FormatM(mModel.ProfitPerSec.FloorBigInteger()) + "/sec");
    Show(*this, ImageShipUpgrade, IsShipExists(Level()));
    const Models::ModelCity* city = mShop != nullptr ? mShop->ActiveModelCity() : nullptr;
    // The badge counts from 1 within the city: level 12 with a shift of 10 shows 12 - 10 + 1 = 3.
    Write(*this, TextBadgeLevel,
          std::to_string(Level() - (city != nullptr ? city->BuildingLevelShift : 0) + 1));
    UpdateCost();

    const bool locked = state == States::Locked;
    Show(*this, ImageInactive, locked);
    Show(*this, ImageBuilding, !locked);
    const std::shared_ptr<const Engine::SpriteAtlas> atlas = mShop != nullptr ? mShop->AtlasMega() : nullptr;
    if (atlas) {
        // The locked and the unlocked picture are separate widgets, so the sprite goes to the one
        // that was just shown. Without an atlas both keep the sprite they have.
        Engine::Image* picture = Get(*this, locked ? ImageInactive : ImageBuilding);
        if (picture != nullptr) {
            picture->SetSprite(atlas->GetSprite(locked ? mModel.SpriteLocked : mModel.SpriteBuildingUI));
        }
    }
    // Defined by exclusion, so exactly one of the four buttons is shown for whatever state is
    // passed.
    const bool enabled =
        state != States::Locked && state != States::Disabled && state != States::EnabledVideo;
    Show(*this, ButtonBuyLocked, locked);
    Show(*this, ButtonBuyDisabled, state == States::Disabled);
    Show(*this, ButtonBuyEnabled, enabled);
    Show(*this, ButtonBuyVideo, state == States::EnabledVideo);
}

void UIShopItem::UpdateCost() {
    const UIShopService* service = mShop != nullptr ? mShop->ShopService() : nullptr;
    const UIShopService::StateInfo* entry = service != nullptr ? service->Find(Level()) : nullptr;
    mCurrentCost = entry != nullptr ? entry->Cost() : Utils::BigInteger(0);
    const std::string text = NumericsExtension::FormatM(mCurrentCost);
    // Both labels get the text, as either button may be the one on show.
    Write(*this, TextCostEnabled, text);
    Write(*this, TextCostDisabled, text);
}

void UIShopItem::ClickBuy() {
    if (mShop == nullptr) {
        return;
    }
    // A press that cannot buy answers with the plain click, a purchase with
    // its own sound; the window's gate plays it.
    const bool canBuy = HasCoins() && HasFields();
    mShop->RowAction(canBuy ? Config::SoundType::Purchase : Config::SoundType::ButtonClick, [this] {
        // Coins are tested before fields, so a player short of both gets the coin offer and not
        // the message about fields.
        if (!HasCoins()) {
            if (mShop->OpenNotEnoughCoins()) {
                mShop->OpenNotEnoughCoins()(mModel);
            }
            return;
        }
        if (!HasFields()) {
            if (mShop->Messages() != nullptr) {
                UIMessageExtensions::NoFields(*mShop->Messages());
            }
            return;
        }
        // The price before the purchase is what was paid.
        const Utils::BigInteger cost = mCurrentCost;
        if (mShop->ShopService() != nullptr && mShop->ShopService()->CreateBuilding(mModel)) {
            UpdateCost();
            if (mShop->PlayerStatLevel() != nullptr) {
                mShop->PlayerStatLevel()->AddSpentCoinsBuilding(cost);
            }
            if (mShop->Tasks() != nullptr) {
                mShop->Tasks()->Get(mModel.Level);
                mShop->Tasks()->Buy();
            }
            if (mShop->Analytics() != nullptr) {
                mShop->Analytics()->OnBuildingBoughtShop(mModel.Level, cost);
            }
        }
    });
}

void UIShopItem::ClickBuyVideo() {
    if (mShop == nullptr) {
        return;
    }
    // The purchase sound plays before it is known whether a video can be shown, so a press
    // answered with the no-ads message sounds the same.
    mShop->RowAction(Config::SoundType::Purchase, [this] {
        UIShopService* service = mShop->ShopService();
        if (service == nullptr || service->AdMediator() == nullptr ||
            !service->AdMediator()->IsRewardedCanShow()) {
            if (mShop->Messages() != nullptr) {
                UIMessageExtensions::NoADS(*mShop->Messages());
            }
            return;
        }
        // The click handler cannot wait for a video, so the grant runs on as a detached task.
        Utils::RunDetached(GrantByVideo(*service, mModel), "UIShopItem");
    });
}

Utils::Task<void> UIShopItem::GrantByVideo(UIShopService& service, Models::ModelBuilding model) {
    // The grant itself is the service's; the row counts and reports it. The
    // window's counters are read after the video, from a shop that lives for
    // the whole run.
    const int level = model.Level;
    UIShop* shop = mShop;
    const bool granted =
        co_await service.CreateBuildingByVideo(std::move(model), false, BUILDINGS_COUNT_BY_VIDEO);
    // A refused or unfinished grant leaves the counters and the analytics untouched.
    if (!granted || shop == nullptr) {
        co_return;
    }
    // Each building the video grants counts as a purchase of its own.
    for (int i = 0; i < BUILDINGS_COUNT_BY_VIDEO; ++i) {
        if (shop->Tasks() != nullptr) {
            shop->Tasks()->Get(level);
            shop->Tasks()->Buy();
            shop->Tasks()->Video();
        }
        if (shop->Analytics() != nullptr) {
            shop->Analytics()->OnBuildingBoughtShopByVideo(level);
        }
    }
}

// True if at least one ship in the shop's list has this level as its LevelId, which shows the
// row's ship mark. An empty list gives false.
bool UIShopItem::IsShipExists(int modelLevel) const {
    if (mShop == nullptr) {
        return false;
    }
    const std::vector<Models::ModelShip>& ships = mShop->Ships();
    return std::any_of(ships.begin(), ships.end(),
                       [modelLevel](const Models::ModelShip& ship) { return ship.LevelId == modelLevel; });
}

} // namespace Game::UI
