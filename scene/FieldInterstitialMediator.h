#pragma once

#include "field/plugins/IInterstitialMediator.h"

#include <memory>

namespace Platform::Advertise {
class AdMediator;
}

namespace Game::Scenes {

// One board event's interstitial, as the field's ad plugin asks for it,
// over that event's ad mediator.
class FieldInterstitialMediator final : public Plugins::ViewLevel::IInterstitialMediator {
public:
    explicit FieldInterstitialMediator(std::shared_ptr<Platform::Advertise::AdMediator> mediator)
        : mMediator(std::move(mediator)) {}

    const Platform::Advertise::AdMediator* Mediator() const { return mMediator.get(); }
    Utils::Task<bool> InterstitialShow() override;

private:
    std::shared_ptr<Platform::Advertise::AdMediator> mMediator;
};

} // namespace Game::Scenes
