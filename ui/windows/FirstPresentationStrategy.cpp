/*
 * Shows the request at once only when the queue is empty, otherwise queues it lowest, unshown.
 */
#include "ui/windows/FirstPresentationStrategy.h"

namespace Game::UI::Windows {

bool FirstPresentationStrategy::OnInitialize() {
    if (GetQueue()->Empty()) {
        return AddAndShow();
    }
    GetQueue()->PushFront(Self());
    return true;
}

} // namespace Game::UI::Windows
