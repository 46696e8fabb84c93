/*
 * Maps the currency of a shop purchase to its reported text.
 */
#include "platform/analytics/BuildingBoughtShop.h"

namespace Platform::Analytics::AnalyticsEvents {

std::string_view EnumName(BuildingBoughtShop::Currencies currency) {
    switch (currency) {
    case BuildingBoughtShop::Currencies::Coins:
        return "coins";
    case BuildingBoughtShop::Currencies::Buks:
        return "buks";
    case BuildingBoughtShop::Currencies::Video:
        return "video";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "?";
}

} // namespace Platform::Analytics::AnalyticsEvents
