#pragma once

#include "core/models/ModelBuilding.h"
#include "core/models/ModelEarnings.h"
#include "framework/BigDecimal.h"
#include "framework/BigInteger.h"
#include "framework/TimeSpan.h"

#include <vector>

namespace Game::Services {

// What the offline-income window shows after an absence, and the rule that
// turns it into coins: every building's profit per second over the time away
// (plus any sped-up time), times the multiplier band of the hours away,
// doubled while the speed-up still counts.
class OfflineEarningsModel {
public:
    // A shorter absence offers no offline income.
    static constexpr int MinOfflineDelaySec = 300;
    static constexpr double SecondsInHour = 3600.0;

    // Everything on the board, boxes included.
    std::vector<Models::ModelBuilding> Buildings;
    Utils::TimeSpan AwayTimeSpan;
    // The speed-up still counts with the absence taken off.
    bool IsX2 = false;
    // Sped-up time to add to the time away.
    Utils::TimeSpan XTimeSpan;

    // An absence of at least MinOfflineDelaySec.
    static bool IsPopupCanShow(Utils::TimeSpan absence);
    // The multiplier of the first band with HoursMin <= hours <= HoursMax,
    // else the last band's; 1 with no bands. Not doubled.
    static float GetMultiplicationCoefficient(const OfflineEarningsModel& model,
                                              const std::vector<Models::ModelEarnings>& bands);

    // The buildings' profit over away + sped-up seconds, before any band.
    Platform::Utils::BigDecimal GetTotalRevenue() const;
    // The band coefficient, doubled when IsX2.
    float Coefficient(const std::vector<Models::ModelEarnings>& bands) const;
    // GetTotalRevenue times Coefficient: what the window offers.
    Platform::Utils::BigDecimal Reward(const std::vector<Models::ModelEarnings>& bands) const;
};

} // namespace Game::Services
