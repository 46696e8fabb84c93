#pragma once

namespace Game::Models {

// One band of the offline-income multiplier: an absence of h hours (fractional)
// falls in the first band with HoursMin <= h <= HoursMax.
class ModelEarnings {
public:
    ModelEarnings() = default;
    ModelEarnings(int hoursMin, int hoursMax, float revenueMultiplier)
        : HoursMin(hoursMin), HoursMax(hoursMax), RevenueMultiplier(revenueMultiplier) {}

    bool operator==(const ModelEarnings&) const = default;

    int HoursMin = 0;
    int HoursMax = 0;
    float RevenueMultiplier = 0.f;
};

} // namespace Game::Models
