#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Advertise {

enum class RewardInfoType { Error = 0, Closed = 1, Reward = 2 };

std::string_view ToString(RewardInfoType type);

// One thing a rewarded show reported: its failure, its close, or the reward
// it granted (the SDK's amount, reward name and placement name).
struct RewardInfo {
    RewardInfoType Type = RewardInfoType::Error;
    // Spelled as the SDK's records spell it.
    float Amout = 0.f;
    std::string Name;
    std::string Placement;

    explicit RewardInfo(RewardInfoType type) : Type(type) {}
    RewardInfo(float amount, std::string name, std::string placement)
        : Type(RewardInfoType::Reward), Amout(amount), Name(std::move(name)),
          Placement(std::move(placement)) {}

    bool operator==(const RewardInfo&) const = default;

    // Whether a show's results pay: any Reward among them, whatever else came.
    static bool HasReward(const std::vector<RewardInfo>& results);
};

} // namespace Platform::Advertise
