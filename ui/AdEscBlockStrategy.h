#pragma once

#include "ui/windows/IEscBlockStrategy.h"

#include <memory>

namespace Platform::Advertise {
class IAdPlayer;
}

namespace Game::UI {

// The back key reaches no window while an ad plays over them (the ad keeps
// it, as an SDK's screen does), nor while `inner` blocks it.
class AdEscBlockStrategy final : public Windows::IEscBlockStrategy {
public:
    AdEscBlockStrategy(std::shared_ptr<Windows::IEscBlockStrategy> inner,
                       const Platform::Advertise::IAdPlayer* player)
        : mInner(std::move(inner)), mPlayer(player) {}

    bool IsBlocked() const override;

private:
    std::shared_ptr<Windows::IEscBlockStrategy> mInner;
    const Platform::Advertise::IAdPlayer* mPlayer;
};

} // namespace Game::UI
