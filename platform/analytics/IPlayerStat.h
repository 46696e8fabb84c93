#pragma once

#include "platform/analytics/RemoteConfigParameter.h"

#include <vector>

namespace Platform::Analytics {

// The player's statistics that lead every analytics event, read at the
// moment the event is built.
class IPlayerStat {
public:
    virtual ~IPlayerStat() = default;
    virtual std::vector<RemoteConfigParameter> Parameters() const = 0;
};

} // namespace Platform::Analytics
