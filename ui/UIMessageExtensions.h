#pragma once

namespace Game::UI {

class UIMessage;

// The toasts the game shows, by id (the analytics hook reads 2 and 3).
class UIMessageExtensions {
public:
    static constexpr int NoFieldsId = 2;
    static constexpr int NoAdsId = 3;
    static constexpr int NoTouristsId = 4;
    static constexpr int CityNotAvailableId = 5;

    // No free plot to build on.
    static void NoFields(UIMessage& message);
    // No rewarded video can be shown.
    static void NoADS(UIMessage& message);
    // The ship service answered that the tourist limit is reached.
    static void NoTourists(UIMessage& message);
    // A locked city's card on the map; the count is the building to reach.
    static void LondonNotAvailable(UIMessage& message, int buildingsCount);
    static void TokyoNotAvailable(UIMessage& message, int buildingsCount);

    UIMessageExtensions() = delete;
};

} // namespace Game::UI
