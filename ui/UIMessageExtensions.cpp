/*
 * Pairs each toast's id with its English text and hands both to UIMessage::ShowMessage, which
 * decides whether it appears.
 */
#include "ui/UIMessageExtensions.h"

#include "ui/UIMessage.h"

#include <string>

namespace Game::UI {

void UIMessageExtensions::NoFields(UIMessage& message) {
    message.ShowMessage(NoFieldsId, "Not enough space");
}

void UIMessageExtensions::NoADS(UIMessage& message) {
    message.ShowMessage(NoAdsId, "Ad not available now");
}

void UIMessageExtensions::NoTourists(UIMessage& message) {
    message.ShowMessage(NoTouristsId, "You have reached max number of tourists. Achieve new level");
}

// UIMap::ShowLockedHint passes the level of the city listed before London; a count of 30 reads "by
// reaching 30th building".
void UIMessageExtensions::LondonNotAvailable(UIMessage& message, int buildingsCount) {
    message.ShowMessage(CityNotAvailableId, "Complete New York City by reaching " +
                                                std::to_string(buildingsCount) +
                                                "th building, and start your London journey!");
}

// Uses the same id as the London toast, so a message hook can tell the two apart only by their
// text.
void UIMessageExtensions::TokyoNotAvailable(UIMessage& message, int buildingsCount) {
    message.ShowMessage(CityNotAvailableId, "Complete London by reaching " + std::to_string(buildingsCount) +
                                                "th building, and start your Tokyo journey!");
}

} // namespace Game::UI
