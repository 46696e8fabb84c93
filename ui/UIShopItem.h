#pragma once

#include "core/models/ModelBuilding.h"
#include "engine/Component.h"
#include "engine/ComponentHandle.h"
#include "engine/HookConnection.h"
#include "framework/BigInteger.h"
#include "framework/Task.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
} // namespace Engine

namespace Game::UI {

class UIShop;
class UIShopService;

// One row of the shop: a building level with its picture, price and revenue,
// and the one buy button its state allows.
class UIShopItem : public Engine::Component {
public:
    static constexpr int BUILDINGS_COUNT_BY_VIDEO = 2;

    enum class States { Unknown = 0, Locked = 1, Disabled = 2, Enabled = 3, EnabledVideo = 4 };

    // A row with its widgets under `parent`, inactive, its buttons bound.
    static UIShopItem& Create(Engine::GameObject& parent);

    // Sends the row's buttons to ClickBuy and ClickBuyVideo; once, when the
    // row's widgets are set.
    void BindButtons();

    // On every build of the list: the row's shop, model and whether it
    // belongs to another city than the one the list shows.
    void Initialize(UIShop& shop, const Models::ModelBuilding& model, bool isHidden);
    int Level() const { return mModel.Level; }
    const Models::ModelBuilding& Model() const { return mModel; }
    States State() const { return mState; }
    bool IsHidden() const { return mIsHidden; }
    const Utils::BigInteger& CurrentCost() const { return mCurrentCost; }
    bool HasFields() const;
    bool HasCoins() const;

    // The state by the shop's unlocked count.
    void Refresh();
    void SetState(States state);
    void UpdateCost();
    void ClickBuy();
    void ClickBuyVideo();
    bool IsShipExists(int modelLevel) const;

    Engine::ComponentHandle<Engine::Button> ButtonBuyLocked;
    Engine::ComponentHandle<Engine::Button> ButtonBuyDisabled;
    Engine::ComponentHandle<Engine::Button> ButtonBuyEnabled;
    Engine::ComponentHandle<Engine::Button> ButtonBuyVideo;
    Engine::ComponentHandle<Engine::Image> ImageBuilding;
    Engine::ComponentHandle<Engine::Image> ImageInactive;
    Engine::ComponentHandle<Engine::Label> TextTitle;
    Engine::ComponentHandle<Engine::Label> TextCostDisabled;
    Engine::ComponentHandle<Engine::Label> TextCostEnabled;
    Engine::ComponentHandle<Engine::Label> TextRevenueSec;
    Engine::ComponentHandle<Engine::Label> TextBadgeLevel;
    Engine::ComponentHandle<Engine::Image> ImageShipUpgrade;

private:
    Utils::Task<void> GrantByVideo(UIShopService& service, Models::ModelBuilding model);

    UIShop* mShop = nullptr;
    Models::ModelBuilding mModel;
    States mState = States::Unknown;
    Utils::BigInteger mCurrentCost;
    bool mIsHidden = false;
    std::vector<Engine::HookConnection> mButtons;
};

} // namespace Game::UI
