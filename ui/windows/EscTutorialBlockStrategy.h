#pragma once

#include "framework/Parameter.h"
#include "ui/windows/IEscBlockStrategy.h"

#include <memory>

namespace Game::UI::Windows {

// The back key does nothing while a tutorial panel is on screen: the tutorial
// director keeps the shared flag "TutorialActive" true for that time, and a
// back press would close the window the panel is explaining.
class EscTutorialBlockStrategy final : public IEscBlockStrategy {
public:
    explicit EscTutorialBlockStrategy(std::shared_ptr<Utils::Parameter<bool>> isTutorialActive);

    // False when no flag was given.
    bool IsBlocked() const override;

    std::shared_ptr<Utils::Parameter<bool>> IsTutorialActive;
};

} // namespace Game::UI::Windows
