/*
 * Shows the reward of a task's current step and claims it however the player leaves. OnInitialize
 * takes the task from the data, and both buttons end in ClaimAndClose, which gives the task up as
 * it claims.
 */
#include "ui/UIClaim.h"

#include "engine/Label.h"
#include "engine/Scene.h"
#include "framework/Binding.h"
#include "framework/Log.h"
#include "framework/NumericsExtension.h"
#include "services/tasks/ServiceTask.h"

namespace Game::UI {

using Scripts::Utils::NumericsExtension;
using Utils::BigInteger;

void UIClaim::AddOkButton(Engine::Button& button) {
    AddClickHandler(button, [this] { ClickOk(); });
}

void UIClaim::Write(Engine::ComponentHandle<Engine::Label> handle, std::string text) const {
    if (Engine::Label* label = handle.IsSet() ? GetScene().Resolve(handle) : nullptr) {
        label->SetText(std::move(text));
    }
}

void UIClaim::OnInitialize(const std::any& data) {
    // Dropped first, so a showing with wrong or no data cannot claim the task of an earlier one.
    mTask = nullptr;
    if (const auto* task = std::any_cast<std::shared_ptr<Services::ServiceTask>>(&data)) {
        mTask = *task;
    } else if (data.has_value()) {
        Utils::Log::Error("[UIClaim] The data is no task; the dialog claims nothing");
    }
    // A step may pay nothing: then there is no amount to show.
    const Services::TaskStep* step = mTask ? mTask->CurrentStep.Value() : nullptr;
    // Without a payable step an empty text is written, which also wipes the amount of the previous
    // showing.
    Write(TextReward,
          step != nullptr && step->Reward ? "X " + step->Reward->GetReward().ToString() : std::string());
    const auto money = [this](Engine::ComponentHandle<Engine::Label> handle) {
        // The handle is captured by value, as it is a parameter that ends with the outer call. The
        // label is looked up anew at each change.
        return [this, handle](const BigInteger& value) { Write(handle, NumericsExtension::FormatM(value)); };
    };
    if (mUserRevenueCoins) {
        Bindings().Add(Utils::Bind<BigInteger>(mUserRevenueCoins, money(RevenueCoins)));
    }
    if (mUserRevenueBucks) {
        Bindings().Add(Utils::Bind<BigInteger>(mUserRevenueBucks, money(RevenueBucks)));
    }
}

void UIClaim::OnAppearing() {
    PlaySoundEffect(Config::SoundType::OnAchieve);
}

void UIClaim::ClickOk() {
    ClaimAndClose();
}

void UIClaim::ClickClose() {
    ClaimAndClose();
}

// Moving the pointer out leaves mTask null, so a second call skips the claim and goes straight to
// Close.
void UIClaim::ClaimAndClose() {
    // Taken once: the input gate refuses a press once the dialog is going.
    if (std::shared_ptr<Services::ServiceTask> task = std::move(mTask)) {
        task->Claim();
    }
    Close();
}

} // namespace Game::UI
