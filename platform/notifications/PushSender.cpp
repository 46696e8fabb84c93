/*
 * Takes ownership of the notifier and refuses a null one, so the forwarding calls can dereference
 * it unchecked.
 */
#include "platform/notifications/PushSender.h"

#include <stdexcept>
#include <utility>

namespace Platform::LocalNotification {

PushSender::PushSender(std::unique_ptr<INotificator> notificator) : mNotificator(std::move(notificator)) {
    if (!mNotificator) {
        throw std::invalid_argument("PushSender needs a notificator");
    }
}

} // namespace Platform::LocalNotification
