#pragma once

#include "engine/ComponentHandle.h"
#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "ui/windows/Window.h"

#include <memory>

namespace Engine {
class Button;
class Label;
} // namespace Engine
namespace Game::Services {
class ServiceTask;
}

namespace Game::UI {

// The small dialog a task row's claim opens: the step's reward, "X 3", over
// the player's balances. OK and the close button alike claim the step and
// close, once: a step is never left unpaid by closing. The engine pays only
// a step that is achieved, so a step claimed meanwhile pays nothing twice.
// Opened with the task (a std::shared_ptr<Services::ServiceTask>) as its data.
class UIClaim : public Windows::Window {
public:
    using Window::Window;

    void ClickClose() override;
    void ClickOk();
    // The OK button; once, when the scene builds the window.
    void AddOkButton(Engine::Button& button);

    void SetUserRevenueCoins(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> coins) {
        mUserRevenueCoins = std::move(coins);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueCoins() const {
        return mUserRevenueCoins;
    }
    void SetUserRevenueBucks(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> bucks) {
        mUserRevenueBucks = std::move(bucks);
    }
    const std::shared_ptr<Utils::Parameter<Utils::BigInteger>>& UserRevenueBucks() const {
        return mUserRevenueBucks;
    }

    // Scene-set.
    Engine::ComponentHandle<Engine::Label> RevenueCoins;
    Engine::ComponentHandle<Engine::Label> RevenueBucks;
    Engine::ComponentHandle<Engine::Label> TextReward;

protected:
    void OnInitialize(const std::any& data) override;
    void OnAppearing() override;

private:
    void ClaimAndClose();
    void Write(Engine::ComponentHandle<Engine::Label> handle, std::string text) const;

    std::shared_ptr<Services::ServiceTask> mTask;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueCoins;
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mUserRevenueBucks;
};

} // namespace Game::UI
