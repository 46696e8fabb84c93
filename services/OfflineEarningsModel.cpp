/*
 * Works out the offline reward as revenue times coefficient. The sped-up time lengthens only the
 * seconds that earn revenue; the multiplier band is chosen by the time away alone.
 */
#include "services/OfflineEarningsModel.h"

namespace Game::Services {

using Platform::Utils::BigDecimal;

bool OfflineEarningsModel::IsPopupCanShow(Utils::TimeSpan absence) {
    return absence >= Utils::TimeSpan::FromSeconds(MinOfflineDelaySec);
}

float OfflineEarningsModel::GetMultiplicationCoefficient(const OfflineEarningsModel& model,
                                                         const std::vector<Models::ModelEarnings>& bands) {
    if (bands.empty()) {
        return 1.f;
    }
    // Fractions of an hour count: 5400 seconds are 1.5 hours.
    const double hours = model.AwayTimeSpan.TotalSeconds() / SecondsInHour;
    for (const Models::ModelEarnings& band : bands) {
        // Both ends are inclusive, so on a shared border the band listed first wins: exactly 2
        // hours takes 0-2 before 2-4.
        if (band.HoursMin <= hours && hours <= band.HoursMax) {
            return band.RevenueMultiplier;
        }
    }
    // Also reached when the hours fall below or between the bands, not only above them.
    return bands.back().RevenueMultiplier;
}

BigDecimal OfflineEarningsModel::GetTotalRevenue() const {
    // With 3600 seconds away, 600 sped up and buildings earning 2 and 3 per second, the total is 5
    // * 4200 = 21000.
    const BigDecimal seconds((AwayTimeSpan + XTimeSpan).TotalSeconds());
    BigDecimal total;
    for (const Models::ModelBuilding& building : Buildings) {
        total += building.ProfitPerSec * seconds;
    }
    return total;
}

float OfflineEarningsModel::Coefficient(const std::vector<Models::ModelEarnings>& bands) const {
    const float coefficient = GetMultiplicationCoefficient(*this, bands);
    return IsX2 ? coefficient * 2.f : coefficient;
}

BigDecimal OfflineEarningsModel::Reward(const std::vector<Models::ModelEarnings>& bands) const {
    return GetTotalRevenue() * BigDecimal::FromFloat(Coefficient(bands));
}

} // namespace Game::Services
