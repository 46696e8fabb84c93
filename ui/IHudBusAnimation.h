#pragma once

#include "framework/BigInteger.h"

namespace Game::UI {

// The field's bus that carries the unloaded tourists into town with their
// revenue; skipped when the field has none.
class IHudBusAnimation {
public:
    virtual ~IHudBusAnimation() = default;

    virtual void ShowBusAnimation(const Utils::BigInteger& revenue) = 0;
};

} // namespace Game::UI
