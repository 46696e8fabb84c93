#pragma once

#include "platform/ads/AdSdkEvent.h"

#include <functional>

namespace Platform::Advertise {

// Puts an ad of the desktop stand-in on screen: the window's full-window
// overlay with its countdown. It reports what the player sees as the SDK
// would, on the main thread, and ends with Closed.
class IAdPlayer {
public:
    using Report = std::function<void(AdSdkEventType)>;

    virtual ~IAdPlayer() = default;

    virtual void Play(AdUnit unit, Report report) = 0;
    virtual bool IsPlaying() const = 0;
};

} // namespace Platform::Advertise
