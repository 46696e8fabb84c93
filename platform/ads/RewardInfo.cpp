/*
 * Gives a result's type as text and tells whether a show's results contain a reward.
 */
#include "platform/ads/RewardInfo.h"

#include <algorithm>

namespace Platform::Advertise {

std::string_view ToString(RewardInfoType type) {
    switch (type) {
    case RewardInfoType::Error:
        return "Error";
    case RewardInfoType::Closed:
        return "Closed";
    case RewardInfoType::Reward:
        return "Reward";
    }
    // Reached only by a value outside the enum, which then reads as an error.
    return "Error";
}

bool RewardInfo::HasReward(const std::vector<RewardInfo>& results) {
    return std::any_of(results.begin(), results.end(),
                       [](const RewardInfo& info) { return info.Type == RewardInfoType::Reward; });
}

} // namespace Platform::Advertise
