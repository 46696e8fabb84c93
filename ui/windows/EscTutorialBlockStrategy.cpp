/*
 * Reads the shared flag on each call and stores no copy, so a change counts from the next check.
 */
#include "ui/windows/EscTutorialBlockStrategy.h"

#include <utility>

namespace Game::UI::Windows {

EscTutorialBlockStrategy::EscTutorialBlockStrategy(std::shared_ptr<Utils::Parameter<bool>> isTutorialActive)
    : IsTutorialActive(std::move(isTutorialActive)) {}

bool EscTutorialBlockStrategy::IsBlocked() const {
    return IsTutorialActive != nullptr && IsTutorialActive->Value();
}

} // namespace Game::UI::Windows
