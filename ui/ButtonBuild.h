#pragma once

#include "core/models/ModelBuilding.h"
#include "engine/ComponentHandle.h"
#include "field/ViewLevel.h"
#include "framework/BigInteger.h"
#include "framework/IDisposable.h"
#include "framework/Parameter.h"
#include "framework/ParameterProcessor.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class Button;
class Image;
class Label;
class Scene;
} // namespace Engine

namespace Game::UI {

class UIHud;

// The HUD's quick-build button: the building the player's level offers, its
// level inside the city and its shop price. A processor over the coins, the
// plots and the shop's state keeps the price and the two conditions of a
// purchase (enough coins, a free plot) current. The HUD owns it and hands it
// to the scene for its widgets.
class ButtonBuild {
public:
    // The scene's widgets; any may be left out.
    struct Widgets {
        Engine::Button* Button = nullptr;
        Engine::Image* IconBuilding = nullptr;
        Engine::Label* TextLevel = nullptr;
        Engine::Label* TextPrice = nullptr;
    };

    ButtonBuild() = default;
    // The processor's action points here: it must not outlive the button.
    ~ButtonBuild() { Dispose(); }
    ButtonBuild(const ButtonBuild&) = delete;
    ButtonBuild& operator=(const ButtonBuild&) = delete;

    void SetWidgets(const Widgets& widgets);
    Engine::Button* Button() const;
    Engine::Image* IconBuilding() const;
    Engine::Label* TextLevel() const;
    Engine::Label* TextPrice() const;

    // Releases the processor of the last initialisation, then runs a new one
    // over coins, plots and the shop's state (of whatever type the shop
    // publishes: only its changes matter here, the prices come from the
    // HUD's shop).
    template <class TState>
    void Initialize(UIHud& hud, std::shared_ptr<Utils::Parameter<Utils::BigInteger>> revenue,
                    std::shared_ptr<Utils::Parameter<Views::FieldList>> fields,
                    std::shared_ptr<Utils::Parameter<TState>> state) {
        Dispose();
        mHud = &hud;
        mRevenue = revenue;
        auto processor =
            std::make_shared<Utils::ParameterProcessor<Utils::BigInteger, Views::FieldList, TState>>(
                std::move(revenue), std::move(fields), std::move(state),
                [this](const Utils::BigInteger&, const Views::FieldList& list, const TState&) {
                    OnStateChanged(list);
                });
        mRefreshProcessor = [weak = std::weak_ptr(processor)] {
            if (auto alive = weak.lock()) {
                alive->Refresh();
            }
        };
        mButtonStateProcessor = std::move(processor);
    }

    // The building offered; none before the first level is known or when the
    // field has no model for it.
    const std::optional<Models::ModelBuilding>& Model() const { return mModel; }
    void SetModel(const Models::ModelBuilding* model);
    void RefreshCost();

    bool HasFields() const { return mHasFields; }
    // The price is within the current coins.
    bool HasCoins() const;
    // Both conditions of a purchase: what the button shows as enabled.
    bool IsEnabled() const { return HasCoins() && HasFields(); }
    const Utils::BigInteger& Cost() const { return mCost; }

    // Releases the processor; the values stay as last computed.
    void Dispose();

private:
    void OnStateChanged(const Views::FieldList& fields);
    template <class T> T* Resolve(Engine::ComponentHandle<T> handle) const;

    UIHud* mHud = nullptr;
    std::optional<Models::ModelBuilding> mModel;
    std::shared_ptr<Utils::IDisposable> mButtonStateProcessor;
    std::function<void()> mRefreshProcessor;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mRevenue;
    Utils::BigInteger mCost;
    bool mHasFields = false;

    Engine::Scene* mScene = nullptr;
    Engine::ComponentHandle<Engine::Button> mButton;
    Engine::ComponentHandle<Engine::Image> mIconBuilding;
    Engine::ComponentHandle<Engine::Label> mTextLevel;
    Engine::ComponentHandle<Engine::Label> mTextPrice;
};

} // namespace Game::UI
