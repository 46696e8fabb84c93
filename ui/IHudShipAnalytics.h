#pragma once

#include "framework/BigInteger.h"

#include <string>

namespace Game::UI {

// The analytics events of the HUD's ship controls; each carries the active
// city's tourists and how many it can hold.
class IHudShipAnalytics {
public:
    virtual ~IHudShipAnalytics() = default;

    virtual void OnTouristShipArrived(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                                      int shipLevel) = 0;
    virtual void OnTouristShipSent(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                                   int shipLevel) = 0;
    virtual void OnNotEnoughTouristSpace(const Utils::BigInteger& tourists,
                                         const Utils::BigInteger& maximum) = 0;
    // The revenue as decimal text.
    virtual void OnTouristOffBoat(const Utils::BigInteger& tourists, const Utils::BigInteger& maximum,
                                  const std::string& revenue) = 0;
};

} // namespace Game::UI
