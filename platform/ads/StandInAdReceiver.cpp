/*
 * Passes each frame's time to the SDK while it exists; afterwards an update does nothing.
 */
#include "platform/ads/StandInAdReceiver.h"

#include "platform/ads/StandInAdSdk.h"

namespace Platform::Advertise {

void StandInAdReceiver::Update(float deltaTime) {
    if (const std::shared_ptr<StandInAdSdk> sdk = mSdk.lock()) {
        sdk->Step(deltaTime);
    }
}

} // namespace Platform::Advertise
