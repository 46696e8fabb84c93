#pragma once

#include "engine/Component.h"

#include <memory>

namespace Platform::Advertise {

class StandInAdSdk;

// The stand-in SDK's event receiver in the scene: it gives the SDK its frame,
// for as long as the SDK is there.
class StandInAdReceiver final : public Engine::Component {
public:
    explicit StandInAdReceiver(std::weak_ptr<StandInAdSdk> sdk) : mSdk(std::move(sdk)) {}

protected:
    void Awake() override { SetUpdating(true); }
    void Update(float deltaTime) override;

private:
    std::weak_ptr<StandInAdSdk> mSdk;
};

} // namespace Platform::Advertise
