/*
 * Pays a step's reward by adding a fixed amount to a shared balance when Apply is called, while
 * GetReward tells the amount without paying it.
 */
#pragma once

#include "framework/BigInteger.h"
#include "framework/Parameter.h"
#include "services/tasks/TaskStep.h"

#include <memory>

namespace Game::Services {

// A step reward paid into a balance (coins or buks).
class TaskParameterReward final : public TaskStep::IReward {
public:
    TaskParameterReward(std::shared_ptr<Utils::Parameter<Utils::BigInteger>> balance,
                        Utils::BigInteger amount)
        : mParameter(std::move(balance)), mRewardValue(std::move(amount)) {}

    // Without a balance this does nothing, though GetReward still reports the amount. No payment
    // is recorded here, so a second call pays again.
    void Apply() override {
        if (mParameter) {
            mParameter->SetValue(mParameter->Value() + mRewardValue);
        }
    }
    Utils::BigInteger GetReward() const override { return mRewardValue; }

private:
    std::shared_ptr<Utils::Parameter<Utils::BigInteger>> mParameter;
    Utils::BigInteger mRewardValue;
};

} // namespace Game::Services
